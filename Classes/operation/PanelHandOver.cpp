// The end of a step: the completion feedback, the used icon sinking out of the panel while the
// next one slides in, and the end of the whole operation.
#include "actions/TransitionRoundFade.h"
#include "engine/actions/actions.h"
#include "engine/render/texture_cache.h"
#include "operation/OperationScene.h"
#include "shell/SceneHelpers.h"
#include "storyboard/Storyboard.h"

namespace operation {

using engine::Vec2;

namespace {
// Hand-over moves carry this tag so that a later move of the same icon replaces an earlier
// one instead of fighting it frame by frame.
constexpr int kIconMoveTag = 7301;
}  // namespace

void OperationScene::iconBack(int tool, float delay, std::function<void()> then) {
  engine::Sprite* ic = icon(tool);
  if (!ic) return;
  if (delay <= 0 && !then) {
    ic->setScale(1);
    return;
  }
  std::vector<engine::IntervalPtr> steps{engine::DelayTime::create(delay),
                                         engine::ScaleTo::create(0, 1)};
  if (then) steps.push_back(engine::CallFunc::create(std::move(then)));
  ic->runAction(engine::Sequence::create(std::move(steps)));
}

void OperationScene::toolCompleteFeedback(Vec2 at, engine::Node* parent) {
  AddParticle(parent ? parent : this, "ToolCompleteParticle.plist", at, false, true, 50);
  PlayEffect("PARTICLE 1.mp3");
}

void OperationScene::moveIcon(int tool, float delay, Vec2 to, float moveTime, bool easeIn) {
  engine::Sprite* ic = icon(tool);
  if (!ic) return;
  if (moveTime < 0) moveTime = style_.moveTime;
  ic->stopActionByTag(kIconMoveTag);
  engine::IntervalPtr move = engine::MoveTo::create(moveTime, to);
  if (easeIn) move = engine::EaseBackIn::create(move);
  auto seq = engine::Sequence::create(engine::DelayTime::create(delay), move);
  seq->setTag(kIconMoveTag);
  ic->runAction(seq);
}

void OperationScene::sinkIcon(int tool, float delay, float moveTime) {
  stepDone(tool);
  lastTool_ = tool;
  if (currentTool_ == tool) currentTool_ = -1;
  moveIcon(tool, delay, home(tool) - Vec2(0, kParkOffset), moveTime, false);
}

void OperationScene::slideInIcon(int tool, float delay, float moveTime) {
  if (!icon(tool)) return;
  currentTool_ = tool;
  // Its picture in the hand shows the moment it is picked.
  if (const ToolRow* row = toolRow(tool))
    engine::TextureCache::getInstance()->prefetch(row->picture);
  moveIcon(tool, delay, home(tool), moveTime, true);
}

void OperationScene::handOver(int tool, float delayOut, float delayIn, float moveTime) {
  sinkIcon(tool, delayOut, moveTime);
  slideInIcon(tool + 1, delayIn, moveTime);
  SelectedTool = -1;
}

void OperationScene::finishOperation(int tool, float delayOut) {
  TransitionRoundFade::prefetchPicture();
  stepDone(tool);
  lastTool_ = tool;
  currentTool_ = -1;
  SelectedTool = -1;
  engine::Sprite* ic = icon(tool);
  if (!ic) return;
  ic->stopActionByTag(kIconMoveTag);
  auto celebrate = [this] {
    if (leaving_) return;
    if (engine::Sprite* b = imgLevelButton.get()) ScaleInOutEffect(b);
    AddParticle(this, "PhaseCompleteParticle.plist", touchPos, false, true, 50);
    PlayEffect("PARTICLE.mp3");
  };
  ic->runAction(engine::Sequence::create(
      engine::DelayTime::create(delayOut),
      engine::MoveTo::create(style_.moveTime, home(tool) - Vec2(0, kParkOffset)),
      engine::CallFunc::create(celebrate), engine::DelayTime::create(0.5f),
      engine::CallFunc::create([this] { exitWithRoundFade(); })));
}

bool OperationScene::idleQuiet() const {
  if (leaving_ || !touchEnabled() || SelectedTool != -1) return false;
  // A popup about to open or close changes what there is to do.
  for (const char* popupTimer : {"openPopup", "closePopup", "closeInsectPopup"})
    if (isScheduled(popupTimer)) return false;
  for (const auto& ic : imgPanelTool)
    if (ic && ic->getActionByTag(kIconMoveTag)) return false;
  return true;
}

void OperationScene::stepDone(int tool, double pictureDelay) {
  if (!announced_.insert(tool).second) return;
  Storyboard::stepDone(getName(), tool, pictureDelay);
}

}  // namespace operation
