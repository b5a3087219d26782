// The desktop host layer: stands where the app's Java side stands on a phone. It logs every
// call, reports the asset pack mounted after a delay, shows the native alert (an SDL box in a
// window; the script's answer when headless) and opens the store pages.
#pragma once

#include <optional>
#include <string>

#include "HostLayer.h"

namespace deskhost {

struct HostConfig {
  std::string packFolder;  // reported to the game as the mounted asset pack
  double mountDelay = 0;   // seconds of game time before the report
  bool headless = false;   // no window: no SDL box, no browser
};

class DesktopHost : public HostLayer {
 public:
  explicit DesktopHost(HostConfig config) : config_(std::move(config)) {}

  std::optional<std::string> callStatic(const HostMethod& method,
                                        const std::vector<std::string>& args) override;
  std::string viewName() const override { return view_; }
  void createView(const std::string& name) override;

  // On the engine's thread before each frame: the mount report and the alert answer.
  void onFrame(double time);
  // A script's "alert yes|no|other" (headless).
  void answerAlert(const std::string& answer);

 private:
  std::string openAlert(const std::vector<std::string>& args);
  void dismissAlert(int buttonIndex);

  HostConfig config_;
  std::string view_;
  bool mounted_ = false;
  int alertCount_ = 0;
  struct OpenAlert {
    std::string id;
    std::vector<std::string> texts;  // title, message, cancel, return, other
    bool shown = false;
  };
  std::optional<OpenAlert> alert_;
};

}  // namespace deskhost
