// engine-demo: proves the runner without the game. A picture follows a dragged touch (in a
// window: the mouse with its left button held) and logs where it was dropped; every touch
// makes a sound; the back key fades to a second scene, where the sample skeleton waves, and
// back again.
#include <cstdio>
#include <memory>

#include "desktop/desktop_backend.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/transition.h"
#include "engine/io/file_utils.h"
#include "engine/log.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/skeleton_animation.h"
#include "engine/scene/sprite.h"
#include "headless/headless_backend.h"
#include "runtime/run.h"

using namespace engine;

namespace {

// Runs a small two-scene program on the engine, in a window or headless. main parses the options,
// sets where resources are found, picks a backend and hands both app and backend to the runner;
// once launched, the app sets the design size and shows the first scene. A scene holds one layer
// that builds its own nodes and listeners. On the back key the layer calls makeScene again with
// its flag flipped, so the two scenes replace each other for as long as the program runs; this
// mutual use is why the function is declared ahead of the class.
std::shared_ptr<Scene> makeScene(bool second);

class DemoLayer : public Layer {
 public:
  // Stacks by z-order: background -1, doctor 0, the draggable piece 1, hint 2, so the piece passes
  // in front of the doctor. The listeners capture `this`, so they must not outlive the layer.
  bool initDemo(bool second) {
    second_ = second;
    setName(second ? "DemoSecond" : "DemoFirst");
    Size win = Director::getInstance()->getWinSize();
    auto bg = Sprite::create(second ? "LS_bg.png" : "MS_bg.png");
    bg->setPosition({win.width / 2, win.height / 2});
    addChild(bg, -1);
    auto piece = Sprite::create("MS_play.png");
    piece->setPosition({win.width / 2, win.height / 2});
    addChild(piece, 1);
    piece_ = piece;
    // One pulse takes a second: half to grow to 1.1, half to shrink back to 1.0, the size the next
    // round starts from.
    piece->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 1.1f), ScaleTo::create(0.5f, 1.0f))));

    if (second) {
      auto doctor = SkeletonAnimation::createWithFile("Skeleton_Doctor.json");
      doctor->setPosition({win.width / 2 - 180, 120});
      // Track 0 gets a queue: one wave, one jump, then a wave that loops, so the last entry is the
      // one that keeps the doctor moving.
      doctor->setAnimation(0, "wave", false);
      doctor->addAnimation(0, "tap_jump", false);
      doctor->addAnimation(0, "wave", true);
      addChild(doctor, 0);
    }
    auto hint = Label::createWithSystemFont(
        second ? "Esc: back to the first scene" : "Drag the button. Esc: the waving doctor",
        "Arial", 28);
    hint->setColor(Color3B::black());
    hint->setPosition({win.width / 2, win.height - 60});
    addChild(hint, 2);

    auto touch = EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [this](Touch* t, Event*) {
      // Played before the piece is looked up, so a touch sounds even when there is no piece to
      // drag.
      AudioEngine::getInstance()->playEffect("other button.mp3");
      Sprite* p = piece_.get();
      if (p) p->setPosition(convertTouchToNodeSpace(*t));
      // The touch is claimed only if there is a piece to follow it.
      return p != nullptr;
    };
    touch->onTouchMoved = [this](Touch* t, Event*) {
      if (Sprite* p = piece_.get()) p->setPosition(convertTouchToNodeSpace(*t));
    };
    touch->onTouchEnded = [this](Touch* t, Event*) {
      Vec2 at = convertTouchToNodeSpace(*t);
      if (Sprite* p = piece_.get()) p->setPosition(at);
      log("demo: dropped at (%.0f, %.0f)", at.x, at.y);
    };
    auto keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](KeyCode k, Event*) {
      if (k != KeyCode::Back) return;
      // The next scene is built afresh, so a dropped piece is back in the middle after each
      // change.
      Director::getInstance()->replaceScene(TransitionFade::create(1.0f, makeScene(!second_)));
    };
    auto* d = Director::getInstance()->getEventDispatcher();
    d->addEventListenerWithSceneGraphPriority(touch, this);
    d->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
  }

 private:
  bool second_ = false;
  Handle<Sprite> piece_;
};

std::shared_ptr<Scene> makeScene(bool second) {
  auto scene = Scene::create();
  auto layer = std::make_shared<DemoLayer>();
  layer->initDemo(second);
  scene->addChild(layer);
  return scene;
}

class DemoApp : public Application {
 public:
  bool applicationDidFinishLaunching() override {
    auto* d = Director::getInstance();
    Size frame = d->getFrameSize();
    // A frame at least as high as wide gets the portrait design, any other the landscape one: 600
    // x 800 gives 768 x 1024, 1280 x 720 gives 1024 x 768.
    d->setDesignResolutionSize(frame.width <= frame.height ? 768 : 1024,
                               frame.width <= frame.height ? 1024 : 768,
                               ResolutionPolicy::ExactFit);
    d->setAnimationInterval(1.0 / 60);
    if (auto* p = Platform::current()) p->setWindowTitle("engine demo");
    d->runWithScene(makeScene(false));
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  runtime::RunOptions opts;
  int code = runtime::parseCommandLine(argc, argv, opts, "engine-demo");
  // A code of 0 or more ends the program here with that code; a negative one means carry on.
  if (code >= 0) return code;
  FileUtils::getInstance()->setDefaultResourceRoot(PS_SOURCE_ASSETS "/DATA");
  // The demo has a store name of its own, used only when the options name no file.
  if (opts.storeFile.empty()) opts.storeFile = runtime::defaultStoreFile("pretend-surgery-demo");
  DemoApp app;
  std::unique_ptr<runtime::Backend> backend;
  if (opts.headless)
    backend = std::make_unique<headless::HeadlessBackend>();
  else
    backend = std::make_unique<desktop::DesktopBackend>();
  return runtime::run(app, *backend, opts);
}
