// The desktop host layer: stands where the app's Java side stands on a phone. It logs every
// call, reports the asset pack mounted after a delay and shows the native alert through the
// platform's dialog (answered by the player in a window, by the script's "alert" line).
#pragma once

#include <optional>
#include <string>

#include "host/HostLayer.h"

namespace deskhost {

struct HostConfig {
  std::string packFolder;  // reported to the game as the mounted asset pack
  double mountDelay = 0;   // seconds of game time before the report
};

class DesktopHost : public HostLayer {
 public:
  explicit DesktopHost(HostConfig config) : config_(std::move(config)) {}

  std::optional<std::string> callStatic(const HostMethod& method,
                                        const std::vector<std::string>& args) override;
  std::string viewName() const override { return view_; }
  void createView(const std::string& name) override;

  // On the engine's thread before each frame: the mount report.
  void onFrame(double time);

 private:
  std::string openAlert(const std::vector<std::string>& args);
  void dismissAlert(const std::string& id, int buttonIndex);

  HostConfig config_;
  std::string view_;
  bool mounted_ = false;
  int alertCount_ = 0;
  std::string openAlertId_;  // "" while no alert is open
};

}  // namespace deskhost
