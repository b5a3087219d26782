// The ways out of an operation: the level button (bounce, ad, fade), the back key (at once,
// ad, fade) and the end of the operation (round fade, no ad). Whichever comes first wins.
#include "actions/TransitionRoundFade.h"
#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/transition.h"
#include "host/demoClass.h"
#include "menus/MenuScenes.h"
#include "operation/OperationScene.h"
#include "shell/SceneHelpers.h"

namespace operation {

namespace {
constexpr float kExitFade = 1.0f;
}

void OperationScene::testLevelButton() {
  engine::Sprite* button = imgLevelButton.get();
  if (!button || leaving_ || !button->getBoundingBox().containsPoint(touchPos)) return;
  TapSound();
  DisableTouch();
  button->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 0.9f),
                                             engine::ScaleTo::create(0.2f, 1.0f),
                                             engine::CallFunc::create([this] { exitWithAd(); })));
}

void OperationScene::onKeyReleased(engine::KeyCode key, engine::Event*) {
  if (key != engine::KeyCode::Back) return;
  unscheduleAllCallbacks();
  DisableTouch();
  exitWithAd();
}

void OperationScene::exitWithAd() {
  if (leaving_) return;
  leaving_ = true;
  DisableTouch();
  demoClass::ShowFullScreenAd();
  engine::Director::getInstance()->replaceScene(
      engine::TransitionFade::create(kExitFade, levelScreenScene()));
}

void OperationScene::exitWithRoundFade() {
  if (leaving_) return;
  leaving_ = true;
  DisableTouch();
  engine::Director::getInstance()->replaceScene(
      TransitionRoundFade::create(kExitFade, levelScreenScene()));
}

}  // namespace operation
