// demoClass: each request is one host call; with no host, or no such method, nothing happens.
#include "host/demoClass.h"

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "host/HostLayer.h"

void callHost(const HostMethod& method, const std::vector<std::string>& args) {
  if (HostLayer* host = HostLayer::current()) host->callStatic(method, args);
}

void demoClass::My_LanguageCodeIs(int id) {
  callHost(hostmethods::kCallMultilang, {std::to_string(id)});
}

void demoClass::Promotion_HideMoreButton() {
  callHost(hostmethods::kHideMore);
}

void demoClass::ShowFullScreenAd() {
  if (auto* app = dynamic_cast<FullScreenAdApp*>(engine::Application::getInstance()))
    app->showFullScreenAd();
}
