// The desktop host: the outward calls by Java method name, the mount report and the alert.
// The alert itself is the platform's dialog.
#include "desktop_host.h"

#include <string_view>

#include "engine/core/platform.h"
#include "engine/log.h"
#include "host/HostCallbacks.h"

namespace deskhost {
namespace {}  // namespace

std::optional<std::string> DesktopHost::callStatic(const HostMethod& method,
                                                   const std::vector<std::string>& args) {
  engine::traceLog("host: %s", describeHostCall(method, args).c_str());
  std::string_view name = method.name;
  if (name == hostmethods::kShowNativeAlert.name) return openAlert(args);
  // The language, the promotion button and the full-screen ad have nothing to do here.
  return std::string();
}

void DesktopHost::createView(const std::string& name) {
  view_ = name;
  if (engine::Platform* p = engine::Platform::current()) p->setWindowTitle(name);
}

void DesktopHost::onFrame(double time) {
  constexpr double kEpsilon = 1e-6;
  if (!mounted_ && time + kEpsilon >= config_.mountDelay) {
    mounted_ = true;
    HostCallbacks::getMountFilePath(config_.packFolder);
  }
}

std::string DesktopHost::openAlert(const std::vector<std::string>& args) {
  if (!openAlertId_.empty()) {
    // One dialog at a time, as on a phone: the newer one takes the older one's place.
    engine::log("host: alert %s replaced before it was answered", openAlertId_.c_str());
  }
  std::string id = std::to_string(++alertCount_);
  openAlertId_ = id;
  std::vector<std::string> t = args;
  t.resize(5);
  engine::Platform* platform = engine::Platform::current();
  if (!platform) {
    engine::log("host: no platform to show alert %s", id.c_str());
    return id;
  }
  platform->showAlert({t[0], t[1], t[2], t[3], t[4]},
                      [this, id](int button) { dismissAlert(id, button); });
  return id;
}

void DesktopHost::dismissAlert(const std::string& id, int buttonIndex) {
  if (openAlertId_ == id) openAlertId_.clear();
  engine::traceLog("host: alertDidDismiss(%s, %d)", id.c_str(), buttonIndex);
  HostCallbacks::alertDidDismiss(id, buttonIndex);
}

}  // namespace deskhost
