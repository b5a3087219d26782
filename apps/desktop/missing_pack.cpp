// The missing-pack message: a plain scene with the dialog over it, and nothing else to load.
#include "missing_pack.h"

#include "desktop/desktop_backend.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/platform.h"
#include "engine/log.h"
#include "engine/scene/layer.h"
#include "runtime/run.h"

namespace deskhost {
namespace {

constexpr const char* kTitle = "Pretend Surgery";
constexpr const char* kMessage =
    "The game's pictures and sounds are missing. Please install the game again.";

// Uses a plain colour and a dialog because main sets the resource folder only once a pack is
// found.
class MissingPackApp : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override {
    auto* d = engine::Director::getInstance();
    engine::Size frame = d->getFrameSize();
    // A square frame counts as portrait. A 600x800 window gets the 768x1024 design, both axes
    // scaled by 0.78125; ExactFit stretches other shapes to fill the frame.
    bool portrait = frame.width <= frame.height;
    d->setDesignResolutionSize(portrait ? 768 : 1024, portrait ? 1024 : 768,
                               engine::ResolutionPolicy::ExactFit);
    auto scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create({124, 196, 240, 255}));
    d->runWithScene(scene);
    // The callback ignores which button was pressed: closing the dialog ends the director, and
    // with it the run.
    engine::Platform::current()->showAlert({kTitle, kMessage, "", "OK", ""},
                                           [](int) { engine::Director::getInstance()->end(); });
    return true;
  }
};

std::string joined(const std::vector<std::string>& places) {
  std::string out;
  // The separator goes before each place but the first: "a" and "b" give "a, b".
  for (const auto& p : places) out += (out.empty() ? "" : ", ") + p;
  return out;
}

}  // namespace

int reportMissingPack(runtime::RunOptions& opts, const std::vector<std::string>& lookedIn) {
  engine::log("files: no asset pack (a folder with DATA in it) in %s; the game cannot start",
              joined(lookedIn).c_str());
  // Leaves before a backend exists, so a headless run gets just the log line and the code.
  if (opts.headless) return kNoPackExit;
  MissingPackApp app;
  desktop::DesktopBackend backend;
  int rc = runtime::run(app, backend, opts);
  // A run that ended well still means the game could not start, so 0 becomes 4.
  return rc == 0 ? kNoPackExit : rc;
}

}  // namespace deskhost
