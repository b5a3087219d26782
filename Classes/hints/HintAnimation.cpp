// HintAnimation: the ring hint's timing (opaque after the delay, pulsing 0.3 S to 0.8 S every
// 1.02 s), the hand's one-way, two-way and hopping moves that show a gesture, and the parking
// of hidden hints far outside the window.
#include "hints/HintAnimation.h"

#include <cmath>

#include "engine/actions/actions.h"
#include "shell/SceneHelpers.h"

using namespace engine;

namespace {
constexpr Vec2 kParkedAtStart{1000000, 1000000};
constexpr Vec2 kParkedHidden{10000, 100000};
constexpr Vec2 kParkedArrow{10000, 10000};
constexpr int kRingFront = 100000;
constexpr float kFade = 0.2f;
constexpr float kPress = 0.12f;   // down or up
constexpr float kHold = 0.25f;    // pressed on the first point before it slides, and at the end
constexpr float kLifted = 0.35f;  // up at full size after each touch, so that taps count one by one
constexpr float kRubLeg = 0.1f;
constexpr float kFrame = 1.0f / 60;
constexpr int kHandTag = 7401;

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
  hand->setAnchorPoint(kFingertip);
  imgHintHand = hand;
  imgHintRound = parkedHint("RoundIndication.png");

  auto tapHand = Sprite::createWithTexture(hand->getTexture());
  tapHand->setAnchorPoint({0, 1});
  tapHand->setScale(s);
  tapHand->setVisible(false);
  addChild(tapHand, 0);
  imgTapHand = tapHand;

  imgHintArrow = createSprite(this, "Common_ArrowIndication.png", kParkedArrow, 20);

  // Held at the fingertip, behind the glove, so that it moves and presses with the hand.
  auto carried = Sprite::createWithTexture(hand->getTexture());
  Size glove = hand->getContentSize();
  carried->setPosition({kFingertip.x * glove.width, kFingertip.y * glove.height});
  carried->setVisible(false);
  hand->addChild(carried, -1);
  imgHintCarried = carried;
  return true;
}

void HintAnimation::RoundHint(Vec2 position, float delay) {
  Sprite* ring = imgHintRound.get();
  if (!ring) return;
  float s = designScale();
  ring->setScale(s);
  ring->stopAllActions();
  ring->setLocalZOrder(kRingFront);
  ring->runAction(Sequence::create(DelayTime::create(delay), FadeTo::create(0.01f, 255),
                                   ScaleTo::create(0, 0.8f * s)));
  ring->setRotation(static_cast<float>(hintAngle));
  ring->setVisible(true);
  ring->setPosition(position);
  ring->runAction(RepeatForever::create(
      Sequence::create(ScaleTo::create(0.5f, 0.3f * s), DelayTime::create(0.01f),
                       ScaleTo::create(0.5f, 0.8f * s), DelayTime::create(0.01f))));
}

void HintAnimation::HideRoundHint() {
  stopAndPark(imgHintRound.get(), kParkedHidden);
  if (Sprite* ring = imgHintRound.get()) ring->setOpacity(0);
}

void HintAnimation::HideHint() {
  HideRoundHint();
  stopAndPark(imgHintHand.get(), kParkedHidden);
  if (Sprite* hand = imgHintHand.get()) hand->setOpacity(0);
  if (Sprite* carried = imgHintCarried.get()) carried->setVisible(false);
  stopAndPark(imgHintArrow.get(), kParkedArrow);
  if (Sprite* arrow = imgHintArrow.get()) arrow->setAnchorPoint({0.5f, 0.5f});
  stopAndPark(imgTapHand.get(), kParkedArrow);
}

// --- the hand's moves, as steps that the hint operations string together

namespace {

using Steps = std::vector<IntervalPtr>;

void append(Steps& to, Steps more) {
  for (auto& a : more) to.push_back(std::move(a));
}

IntervalPtr slide(Vec2 from, Vec2 to) {
  return MoveTo::create(from.distance(to) / HintAnimation::kSlideSpeed, to);
}

Steps press(float s) {
  return {ScaleTo::create(kPress, HintAnimation::kPressedScale * s), DelayTime::create(kHold)};
}

Steps lift(float s) {
  return {DelayTime::create(kHold), ScaleTo::create(kPress, s), DelayTime::create(kLifted)};
}

// Back and forth over `at` for `moves` frames.
Steps rub(Vec2 at, int moves) {
  Steps steps;
  const Vec2 swing(HintAnimation::kRubSwing, 0);
  const int legs = static_cast<int>(moves * kFrame / kRubLeg + 0.999f);
  for (int i = 0; i < legs; ++i)
    steps.push_back(MoveTo::create(kRubLeg, at + (i % 2 ? swing : -swing)));
  if (legs > 0) steps.push_back(MoveTo::create(kRubLeg / 2, at));
  return steps;
}

// Shows `picture` in the carried sprite, or hides it when there is none. It is carried only
// while the hand is pressed: it undoes the pressed hand's scale, so that the tool shows as
// large as the finger will carry it, its anchor on the fingertip.
IntervalPtr carry(const Handle<Sprite>& carried, std::shared_ptr<Texture> picture, Vec2 anchor) {
  return CallFunc::create([carried, picture, anchor] {
    Sprite* s = carried.get();
    if (!s) return;
    if (picture) {
      s->setTexture(picture);
      s->setAnchorPoint(anchor);
      s->setScale(1 / HintAnimation::kPressedScale);
    }
    s->setVisible(picture != nullptr);
  });
}

Steps stroke(const HintStroke& st, float s, const Handle<Sprite>& carried = {}) {
  Steps steps;
  if (st.points.empty()) return steps;
  steps.push_back(Place::create(st.points.front()));
  append(steps, press(s));
  if (st.carried) steps.push_back(carry(carried, st.carried, st.carriedAnchor));
  for (size_t i = 1; i < st.points.size(); ++i)
    steps.push_back(slide(st.points[i - 1], st.points[i]));
  append(steps, rub(st.points.back(), st.rubs));
  if (st.carried) steps.push_back(carry(carried, nullptr, st.carriedAnchor));
  append(steps, lift(s));
  return steps;
}

ActionPtr times(IntervalPtr once, int n) {
  if (n <= 0) return RepeatForever::create(std::move(once));
  return Repeat::create(std::move(once), static_cast<unsigned>(n));
}

}  // namespace

void HintAnimation::ShowGestureHint(const std::vector<HintStroke>& strokes, float pause) {
  Sprite* hand = imgHintHand.get();
  if (!hand) return;
  const float s = designScale();
  hand->stopAllActions();
  hand->setScale(s);
  hand->setOpacity(0);
  hand->setRotation(static_cast<float>(hintAngle));
  hand->setLocalZOrder(kRingFront);
  Steps cycle;
  for (const HintStroke& st : strokes) {
    if (st.points.empty()) continue;
    if (cycle.empty()) {
      cycle.push_back(Place::create(st.points.front()));
      cycle.push_back(FadeTo::create(kFade, 255));
    }
    append(cycle, stroke(st, s, imgHintCarried));
  }
  if (cycle.empty()) return;
  cycle.push_back(FadeTo::create(kFade, 0));
  cycle.push_back(DelayTime::create(pause));
  auto show = times(Sequence::create(std::move(cycle)), 0);
  show->setTag(kHandTag);
  hand->runAction(show);
}

void HintAnimation::repeatStroke(const HintStroke& st, int n) {
  Sprite* hand = imgHintHand.get();
  if (!hand || st.points.empty()) return;
  const float s = designScale();
  hand->stopAllActions();
  hand->setScale(s);
  hand->setPosition(st.points.front());
  hand->setOpacity(255);
  hand->runAction(times(Sequence::create(stroke(st, s)), n));
}

void HintAnimation::OneWayHintAnimation(Vec2 from, Vec2 to, int n) {
  repeatStroke({{from, to}}, n);
}

void HintAnimation::TwoWayHintAnimation(Vec2 from, Vec2 to, int n) {
  repeatStroke({{from, to, from}}, n);
}

void HintAnimation::jump_Animaion(Vec2 at) {
  repeatStroke({{at}}, 0);
}

bool HintAnimation::handShown() const {
  Sprite* hand = imgHintHand.get();
  return hand && hand->isVisible() && hand->getOpacity() > 0 && hand->getPosition().x < 5000;
}

bool HintAnimation::ringShown() const {
  Sprite* ring = imgHintRound.get();
  return ring && ring->isVisible() && ring->getOpacity() > 0 && ring->getPosition().x < 5000;
}

bool HintAnimation::handPressed() const {
  Sprite* hand = imgHintHand.get();
  return handShown() && std::abs(hand->getScale() - kPressedScale * designScale()) < 1e-3f;
}
