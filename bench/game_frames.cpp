// The game's own frames, each one drawn, on the virtual clock: the headless (EGL) side of the
// browser's frame-time figure. It plays an input script as the game binary would, draws every
// frame through the headless backend, and prints the mean time of a frame (logic and drawing),
// as the page does at the end of a run.
//
//   game_frames SCRIPT SECONDS
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "desktop_host.h"
#include "engine/io/file_utils.h"
#include "engine/render/renderer.h"
#include "headless/headless_backend.h"
#include "runtime/run.h"
#include "runtime/script.h"
#include "shell/GameApp.h"
#include "shell/GameSettings.h"

namespace {

// Headless, but every frame is drawn as a window (or the page) draws it.
class EveryFrame : public headless::HeadlessBackend {
 public:
  std::optional<runtime::Surface> surface(runtime::SurfaceAsk) override {
    return HeadlessBackend::surface(runtime::SurfaceAsk::FrameWithPicture);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: game_frames SCRIPT SECONDS\n");
    return 2;
  }
  runtime::RunOptions opts;
  opts.headless = true;
  opts.until = std::atof(argv[2]);
  opts.seed = 1;
  opts.storeFile = "/tmp/game_frames_store.json";
  std::string error;
  auto script = runtime::loadScript(argv[1], &error);
  if (!script) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  opts.script = std::move(*script);
  // A screenshot at the end gives the headless backend its GL context.
  opts.screenshots.push_back({*opts.until + 1, "/dev/null"});
  std::string pack = std::string(PS_SOURCE_DIR) + "/assets";
  engine::FileUtils::getInstance()->setDefaultResourceRoot(pack + "/DATA");
  gameSettings() = defaultGameSettings();
  GameApp& app = createGameApp();
  app.setCurrentLanguageCode("en");
  deskhost::DesktopHost host({pack, 0});
  HostLayer::setCurrent(&host);
  runtime::RunHooks hooks;
  hooks.onFrame = [&host](double time) { host.onFrame(time); };
  EveryFrame backend;
  runtime::RunLoop loop(app, backend, opts, hooks);
  if (int rc = loop.start(); rc >= 0) return rc;
  long frames = 0;
  double ms = 0;
  for (bool more = true; more;) {
    auto t0 = std::chrono::steady_clock::now();
    more = loop.step();
    // As the page's figure does: the frame counts until the GPU has drawn it.
    if (engine::Renderer* r = engine::Renderer::current()) r->finish();
    ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    ++frames;
  }
  loop.stop();
  HostLayer::setCurrent(nullptr);
  std::printf("headless: %ld frames, %.3f ms a frame\n", frames, ms / static_cast<double>(frames));
  return 0;
}
