// The game's set-up for a benchmark's run.
#include "support/game_setup.h"

#include <unistd.h>

#include <cstdio>

#include "engine/io/file_utils.h"
#include "host/HostLayer.h"
#include "shell/GameSettings.h"

namespace bench {
namespace {
// Prepares one game for a run with a fixed language, settings and seed, and keeps its host current
// for as long as the object lives.
constexpr const char* kPack = PS_SOURCE_DIR "/assets";

GameApp& englishApp() {
  engine::FileUtils::getInstance()->setDefaultResourceRoot(std::string(kPack) + "/DATA");
  gameSettings() = defaultGameSettings();
  GameApp& app = createGameApp();
  app.setCurrentLanguageCode("en");
  return app;
}
}  // namespace

GameSetup::GameSetup(runtime::RunOptions& opts)
    : store_("/tmp/bench-store-" + std::to_string(getpid()) + ".json"),
      app_(englishApp()),
      host_({kPack, 0}) {
  opts.storeFile = store_;
  opts.seed = 1;
  HostLayer::setCurrent(&host_);
  hooks_.beforeLaunch = [this] { host_.createView("Pretend Surgery"); };
  hooks_.onFrame = [this](double time) { host_.onFrame(time); };
}

// Unsets the host first, because host_ is destroyed as soon as this body ends and the current
// pointer would be left dangling.
GameSetup::~GameSetup() {
  HostLayer::setCurrent(nullptr);
  std::remove(store_.c_str());
}

}  // namespace bench
