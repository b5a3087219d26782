// The game tests' fixture: a fresh engine and fresh globals, a host and a platform that
// record what the game asks of them, and touches and keys in design points.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/platform.h"
#include "engine/scene/node.h"
#include "host/HostLayer.h"
#include "shell/GameApp.h"
#include "test_support.h"

namespace gametest {

struct HostCall {
  std::string method;
  std::vector<std::string> args;
  HostClass cls;
  std::string signature;
};

class RecordingHost : public HostLayer {
 public:
  std::optional<std::string> callStatic(const HostMethod& method,
                                        const std::vector<std::string>& args) override;
  std::string viewName() const override { return view; }
  void createView(const std::string& name) override {
    view = name;
    createdViews.push_back(name);
  }
  int count(const std::string& method) const;
  const HostCall* last(const std::string& method) const;

  std::vector<HostCall> calls;
  std::vector<std::string> createdViews;
  std::string view = "Pretend Surgery";
  bool knowsMethods = true;  // false: every lookup fails
  int alerts = 0;
};

class RecordingPlatform : public engine::Platform {
 public:
  void showMessageBox(const std::string& title, const std::string& text) override {
    boxes.push_back(title + ": " + text);
  }
  bool openURL(const std::string& url) override {
    urls.push_back(url);
    return opensPages;
  }
  void showAlert(const engine::AlertRequest& request, std::function<void(int)> answered) override {
    alerts.push_back(request.title);
    answer = std::move(answered);
  }
  void setWindowTitle(const std::string&) override {}
  const char* name() const override { return "test"; }
  std::vector<std::string> boxes, urls, alerts;
  std::function<void(int)> answer;
  bool opensPages = true;  // false: a computer with nothing to open a web page with
};

class GameTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes the running scene the one `factory` builds, after one frame.
  template <class Factory>
  void start(Factory factory) {
    runScene(factory());
  }
  // The running scene's layer name ("" when there is none).
  std::string sceneName() const;
  // The running scene's first child as T, or nullptr.
  template <class T>
  T* layer() const;
  // A touch down and up at a design point, or at a node's position.
  void tap(engine::Vec2 world);
  void tap(const engine::Node* node);
  void backKey();
  // Steps frames until the named layer runs; false after `limit` seconds.
  bool runUntilScene(const std::string& name, double limit = 30);
  int effects(const std::string& file) const { return countLogged("audio: effect " + file); }

  RecordingHost host;
  RecordingPlatform platform;
  GameApp app;  // the application object that full-screen ads go through
};

engine::Vec2 worldPosition(const engine::Node* node);

}  // namespace gametest

#include "engine/core/director.h"
#include "engine/scene/layer.h"

template <class T>
T* gametest::GameTest::layer() const {
  auto* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene || scene->getChildren().empty()) return nullptr;
  return dynamic_cast<T*>(scene->getChildren().front().get());
}
