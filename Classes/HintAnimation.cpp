// HintAnimation: the ring hint's timing (opaque after the delay, pulsing 0.3 S to 0.8 S every
// 1.02 s) and the parking of hidden hints far outside the window.
#include "HintAnimation.h"

#include "SceneHelpers.h"
#include "engine/actions/actions.h"

using namespace engine;

namespace {
// Shows and hides hint sprites that are created once and then reused. init() adds all of them out
// of sight, RoundHint() brings the ring to a point and starts its actions, and the hide methods
// stop the actions and move the sprites away again. The sprites are reached through handles that
// are checked before use, so a hint whose sprite is gone is skipped.
constexpr Vec2 kParkedAtStart{1000000, 1000000};
constexpr Vec2 kParkedHidden{10000, 100000};
constexpr Vec2 kParkedArrow{10000, 10000};
constexpr int kRingFront = 100000;

// The actions are stopped before the move, so none of them can go on changing the parked sprite. A
// null sprite is ignored.
void stopAndPark(Sprite* s, Vec2 at) {
  if (!s) return;
  s->stopAllActions();
  s->setPosition(at);
}
}  // namespace

std::shared_ptr<HintAnimation> HintAnimation::create() {
  return makeNode<HintAnimation>();
}

std::shared_ptr<Scene> HintAnimation::createScene() {
  return sceneWith(create());
}

bool HintAnimation::init() {
  setName("HintAnimation");
  float s = designScale();
  auto parkedHint = [&](const char* file) {
    auto sprite = Sprite::create(file);
    sprite->setScale(s);
    sprite->setPosition(kParkedAtStart);
    sprite->setOpacity(0);
    addChild(sprite, 0);
    return sprite;
  };
  auto hand = parkedHint("HandIndication.png");
  imgHintHand = hand;
  imgHintRound = parkedHint("RoundIndication.png");

  // Uses the hand's texture again instead of naming the file twice. The anchor {0, 1} puts the
  // picture's top left corner on its position, and this sprite starts hidden by visibility rather
  // than by parking.
  auto tapHand = Sprite::createWithTexture(hand->getTexture());
  tapHand->setAnchorPoint({0, 1});
  tapHand->setScale(s);
  tapHand->setVisible(false);
  addChild(tapHand, 0);
  imgTapHand = tapHand;

  imgHintArrow = createSprite(this, "Common_ArrowIndication.png", kParkedArrow, 20);
  return true;
}

void HintAnimation::RoundHint(Vec2 position, float delay) {
  Sprite* ring = imgHintRound.get();
  if (!ring) return;
  float s = designScale();
  ring->setScale(s);
  // Without this, the endless pulse of an earlier call would run on beside the new one.
  ring->stopAllActions();
  ring->setLocalZOrder(kRingFront);
  ring->runAction(Sequence::create(DelayTime::create(delay), FadeTo::create(0.01f, 255),
                                   ScaleTo::create(0, 0.8f * s)));
  // hintAngle is read here only, so a new angle shows from the next RoundHint() on.
  ring->setRotation(static_cast<float>(hintAngle));
  ring->setVisible(true);
  ring->setPosition(position);
  // Runs beside the sequence above, so the pulse counts from the call and not from the end of the
  // delay. With a design scale of 2 the ring goes between 0.6 and 1.6.
  ring->runAction(RepeatForever::create(
      Sequence::create(ScaleTo::create(0.5f, 0.3f * s), DelayTime::create(0.01f),
                       ScaleTo::create(0.5f, 0.8f * s), DelayTime::create(0.01f))));
}

void HintAnimation::HideRoundHint() {
  stopAndPark(imgHintRound.get(), kParkedHidden);
  // RoundHint() does not reset the opacity itself; the zero left here keeps the ring unseen during
  // the next call's delay.
  if (Sprite* ring = imgHintRound.get()) ring->setOpacity(0);
}

void HintAnimation::HideHint() {
  HideRoundHint();
  stopAndPark(imgHintHand.get(), kParkedHidden);
  if (Sprite* hand = imgHintHand.get()) hand->setOpacity(0);
  stopAndPark(imgHintArrow.get(), kParkedArrow);
  // Back to the centre, so an anchor set while the arrow was in use does not shift its next
  // placement.
  if (Sprite* arrow = imgHintArrow.get()) arrow->setAnchorPoint({0.5f, 0.5f});
  stopAndPark(imgTapHand.get(), kParkedArrow);
}
