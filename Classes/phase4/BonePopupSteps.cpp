// Phase4's steps inside the bone popup: glue on the crack, then the four specks of dirt
// brushed off one by one; the last one closes the popup.
#include "engine/actions/actions.h"
#include "phase4/Phase4.h"

using namespace engine;

namespace {
constexpr Vec2 kCrack{412, 619};
}

// --- tool 5

void Phase4::glueRule() {
  if (!tipBoxContains(kCrack)) return;
  const int tool = SelectedTool;
  hideRing(0);
  restTool({411, 541}, 1.5f);
  if (Sprite* crack = imgBoneInjury.get()) {
    crack->runAction(FadeOut::create(1.5f));
    toolCompleteFeedback(crack->getPosition());
  }
  iconBack(tool, 1.5f);
  handOver(tool, 1.5f);
}

// --- tool 6: a speck still on the bone has x-scale 1; a brushed one shrinks to 0

void Phase4::brushRule() {
  for (int k = 0; k < kBoneDirts; ++k) {
    Sprite* speck = imgBoneDirt[k].get();
    if (!speck || speck->getScaleX() != 1 || !tipBoxIntersects(*speck)) continue;
    brushAway(k);
    return;  // the brush has left the hand: one speck per application
  }
}

void Phase4::brushAway(int k) {
  const int tool = SelectedTool;
  Sprite* speck = imgBoneDirt[k].get();
  HoldTouchOFF(1.3f);
  hideRings(0, kBoneDirts - 1);
  restTool(k < 2 ? Vec2(497, 444) : Vec2(692, 447), 1.0f);
  speck->runAction(Sequence::create(
      FadeOut::create(1.0f), ScaleTo::create(0, 0),
      CallFunc::create([this, at = speck->getPosition()] { toolCompleteFeedback(at); })));
  int brushed = -1;
  if (Sprite* ic = icon(tool)) brushed = countOnTag(*ic);
  iconBack(tool, 1.0f);
  if (brushed == kBoneDirts - 1) {
    scheduleOnce([this](float) { closePopup(); }, 1.0f, "closePopup");
    handOver(tool, 1.0f, 2.0f);
  }
  letGo();
}
