// The game tests' fixture and recording stand-ins for the host and the platform.
#include "game_test.h"

#include "engine/audio/audio_engine.h"
#include "host/NativeAlert.h"
#include "shell/GameSettings.h"
#include "shell/Globals.h"
#include "shell/Levels.h"

namespace gametest {

// With knowsMethods false the call returns nullopt before it is recorded, so count() and last()
// never see a failed lookup. Alert requests get numbered ids, "alert-1" then "alert-2"; other
// methods answer with an empty string, which still counts as found.
std::optional<std::string> RecordingHost::callStatic(const HostMethod& method,
                                                     const std::vector<std::string>& args) {
  if (!knowsMethods) return std::nullopt;
  calls.push_back({method.name, args, method.cls, method.signature});
  if (std::string(method.name) == hostmethods::kShowNativeAlert.name)
    return "alert-" + std::to_string(++alerts);
  return std::string();
}

int RecordingHost::count(const std::string& method) const {
  int n = 0;
  for (const auto& c : calls) n += c.method == method;
  return n;
}

// Searches from the newest call back. The pointer refers into `calls`, so another recorded call
// may invalidate it; null means the method was not called.
const HostCall* RecordingHost::last(const std::string& method) const {
  for (auto it = calls.rbegin(); it != calls.rend(); ++it)
    if (it->method == method) return &*it;
  return nullptr;
}

void GameTest::SetUp() {
  EngineTest::SetUp();
  resetGlobals();
  gameSettings() = defaultGameSettings();
  isIphone5 = true;
  NativeAlert::reset();
  resetOperationScenes();
  HostLayer::setCurrent(&host);
  engine::Platform::setCurrent(&platform);
  auto* d = engine::Director::getInstance();
  // Frame and design size match, so one design point is one frame pixel on both axes.
  d->setFrameSize({768, 1024});
  d->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
  engine::AudioEngine::getInstance()->setTrace(true);
}

void GameTest::TearDown() {
  // The host and platform are members of this fixture, so the global pointers are cleared before
  // they are destroyed.
  HostLayer::setCurrent(nullptr);
  engine::Platform::setCurrent(nullptr);
  resetOperationScenes();
  NativeAlert::reset();
  EngineTest::TearDown();
}

std::string GameTest::sceneName() const {
  auto* scene = engine::Director::getInstance()->getRunningScene();
  return scene ? engine::Director::sceneName(*scene) : "";
}

void GameTest::tap(engine::Vec2 p) {
  // Both events use touch id 0 at the same point, with no frame stepped between them.
  auto* d = engine::Director::getInstance();
  d->getEventDispatcher()->touchBegan(0, p);
  d->getEventDispatcher()->touchEnded(0, p);
}

void GameTest::tap(const engine::Node* node) {
  tap(worldPosition(node));
}

void GameTest::backKey() {
  auto* disp = engine::Director::getInstance()->getEventDispatcher();
  disp->keyPressed(engine::KeyCode::Back);
  disp->keyReleased(engine::KeyCode::Back);
}

bool GameTest::runUntilScene(const std::string& name, double limit) {
  // The limit is counted at 60 frames a second: the default 30 gives at most 1800 steps. A scene
  // already running returns true without stepping.
  for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
    auto* scene = engine::Director::getInstance()->getRunningScene();
    if (scene && !scene->isTransition() && sceneName() == name) return true;
    frames(1);
  }
  return false;
}

engine::Vec2 worldPosition(const engine::Node* node) {
  const engine::Node* parent = node->getParent();
  // A node's position is in its parent's space, so the parent does the conversion.
  return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

}  // namespace gametest
