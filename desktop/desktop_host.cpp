// The desktop host: the outward calls by Java method name, the mount report and the alert.
#include "desktop_host.h"

#include <array>
#include <string_view>

#include "HostCallbacks.h"
#include "engine/core/platform.h"
#include "engine/log.h"
#include "sdl_services.h"

namespace deskhost {
namespace {

std::string joined(const std::vector<std::string>& args) {
  std::string out;
  for (size_t i = 0; i < args.size(); ++i) out += (i ? ", " : "") + args[i];
  return out;
}

struct AnswerRow {
  std::string_view answer;
  int buttonIndex;
};
constexpr std::array<AnswerRow, 3> kAnswers = {{{"yes", -1}, {"no", -2}, {"other", -3}}};

}  // namespace

std::optional<std::string> DesktopHost::callStatic(const HostMethod& method,
                                                   const std::vector<std::string>& args) {
  engine::log("host: %s(%s)", method.name, joined(args).c_str());
  std::string_view name = method.name;
  if (name == hostmethods::kShowNativeAlert.name) return openAlert(args);
  if (name == hostmethods::kOpenURL.name) {
    if (!config_.headless && !args.empty()) openWebPage(args[0]);
    return std::string();
  }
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
  if (alert_ && !alert_->shown && !config_.headless) {
    alert_->shown = true;
    const auto& t = alert_->texts;
    dismissAlert(showAlertBox(t[0], t[1], t[2], t[3], t[4]));
  }
}

void DesktopHost::answerAlert(const std::string& answer) {
  if (!alert_) {
    engine::log("host: no alert is open; \"alert %s\" ignored", answer.c_str());
    return;
  }
  for (const auto& row : kAnswers)
    if (row.answer == answer) return dismissAlert(row.buttonIndex);
  engine::log("host: \"alert %s\" is not yes, no or other; ignored", answer.c_str());
}

std::string DesktopHost::openAlert(const std::vector<std::string>& args) {
  if (alert_) {
    // One dialog at a time, as on a phone: the newer one takes the older one's place.
    engine::log("host: alert %s replaced before it was answered", alert_->id.c_str());
  }
  OpenAlert a;
  a.id = std::to_string(++alertCount_);
  a.texts = args;
  a.texts.resize(5);
  alert_ = std::move(a);
  return alert_->id;
}

void DesktopHost::dismissAlert(int buttonIndex) {
  std::string id = alert_->id;
  alert_.reset();
  engine::log("host: alertDidDismiss(%s, %d)", id.c_str(), buttonIndex);
  HostCallbacks::alertDidDismiss(id, buttonIndex);
}

}  // namespace deskhost
