// Phase3's cleaning: the shower over the belly, the tweezers that take out the duck, the sucker
// for the gunk, drops on the sore spots, and the powder dusted on and spread thin.
#include "actions/ImageChange.h"
#include "engine/actions/actions.h"
#include "engine/actions/animate.h"
#include "phase3/Phase3.h"

using namespace engine;

namespace {
const Rect kBellyArea{334, 418, 250, 250};
constexpr int kShowerMoves = 50;  // the step is done on the move after this many
constexpr Vec2 kDropRest[] = {{529, 530}, {512, 425}, {404, 434}};
}  // namespace

// --- tool 5: the count lives in the icon's tag, so it survives the tool being put down

void Phase3::showerRule() {
  if (!tipIn(kBellyArea)) return;
  const int tool = SelectedTool;
  hideRing(0);
  Sprite* ic = icon(tool);
  if (!ic || countOnTag(*ic) <= kShowerMoves) return;
  HoldTouchOFF(2.0f);
  whiteFlash(0);
  if (Sprite* duck = imgTool6Target.get()) duck->setVisible(true);
  for (auto& h : imgYellowDirt)
    if (Sprite* s = h.get()) s->setVisible(true);
  for (auto& h : imgRedDirt)
    if (Sprite* s = h.get()) s->setVisible(true);
  ic->setTag(-1);
  ic->setScale(1);
  removeToolAndArea();
  handOver(tool, 0.5f);
}

// --- tool 6: the icon leaves unseen; the feedback comes when it is gone

void Phase3::tweezersRule() {
  Sprite* duck = imgTool6Target.get();
  if (!duck || !tipBoxIntersects(squareAround(duck->getPosition(), 60))) return;
  const int tool = SelectedTool;
  const Vec2 at = duck->getPosition();
  hideRing(0);
  if (Sprite* tweezers = restTool({358, 297}))
    tweezers->runAction(Sequence::create(ImageChange::create("Ph3_ToolUse_62.png", 0.2f),
                                         DelayTime::create(1.0f), RemoveSelf::create()));
  duck->runAction(FadeOut::create(1.2f));
  handOver(tool, 0.5f);
  if (Sprite* ic = icon(tool))
    ic->runAction(Sequence::create(DelayTime::create(1.5f),
                                   CallFunc::create([this, at] { toolCompleteFeedback(at); })));
}

// --- tool 7: each ball counts once, by its tag

void Phase3::suckerRule() {
  int cleared = 0;
  for (int k = 0; k < kYellowDirts; ++k) {
    Sprite* ball = imgYellowDirt[k].get();
    if (!ball) continue;
    if (ball->getTag() != kDone && tipBoxIntersects(*ball)) {
      toolCompleteFeedback(ball->getPosition());
      ball->setTag(kDone);
      ball->runAction(ScaleTo::create(0.3f, 0));
      hideRing(k);
    }
    cleared += ball->getTag() == kDone;
  }
  if (cleared < kYellowDirts) return;
  const int tool = SelectedTool;
  HoldTouchOFF(2.0f);
  iconBack(tool, 0.5f);
  if (Sprite* sucker = takeToolFromHand())
    sucker->runAction(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create()));
  handOver(tool, 1.0f);
}

// --- tool 8: one spot per pick; the icon comes back for the next

void Phase3::dropsRule() {
  for (int k = 0; k < kRedSpots; ++k) {
    Sprite* spot = imgRedDirt[k].get();
    if (spot && spot->getTag() != kDone && tipBoxContains(spot->getPosition())) {
      dropOnSpot(k);
      return;
    }
  }
}

void Phase3::dropOnSpot(int k) {
  const int tool = SelectedTool;
  Sprite* spot = imgRedDirt[k].get();
  hideRing(k);
  if (Sprite* dropper = restTool(kDropRest[k], 1.5f)) {
    if (Node* drop = dropper->getChildByTag(kToolPartTag)) {
      auto once = Sequence::create(Show::create(), MoveBy::create(0.2f, {0, -10}), Hide::create(),
                                   MoveBy::create(0, {0, 10}));
      drop->runAction(Repeat::create(once, 5));
    }
  }
  spot->runAction(FadeOut::create(1.5f));
  spot->setTag(kDone);
  toolCompleteFeedback(spot->getPosition());
  iconBack(tool, 1.5f);
  int treated = 0;
  for (auto& h : imgRedDirt) treated += h && h->getTag() == kDone;
  if (treated == kRedSpots) {
    HoldTouchOFF(2.5f);
    handOver(tool, 1.5f);
  }
  letGo();
}

// --- tools 9 and 10: the dust's opacity is the counter, up to full, then down to a trace

void Phase3::dustRule(int delta) {
  Sprite* dust = imgDust.get();
  if (!dust || !tipIn(kBellyArea)) return;
  hideRing(0);
  const int now = addOpacity(*dust, delta);
  if (delta < 0 && now == 150)
    if (Sprite* puff = imgToolUse.get())
      puff->runAction(Animate::create(Animation::createWithFiles({"Ph3_ToolUse_101.png"}, 0.1f)));
  if (delta > 0 ? now <= 250 : now >= 10) return;
  const int tool = SelectedTool;
  HoldTouchOFF(1.5f);
  removeToolAndArea();
  toolCompleteFeedback(dust->getPosition());
  iconBack(tool);
  handOver(tool, 0.5f);
}
