// HintAnimation: a transparent layer that shows where to act next: a pulsing ring over a
// point (and the parked hand and arrow sprites of the other hint kinds).
#pragma once

#include <memory>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

// One touch the hint hand shows: pressed on the first point, slid through the rest, rubbed back
// and forth over the last one, lifted.
struct HintStroke {
  std::vector<engine::Vec2> points;
  int rubs = 0;  // moves over the last point, a frame each
  // A picture the finger takes along while pressed (the tool as the hand will carry it), or
  // none; `carriedAnchor` is the point of it that sits under the finger.
  std::shared_ptr<engine::Texture> carried = {};
  engine::Vec2 carriedAnchor{0.5f, 0.5f};
};

class HintAnimation : public engine::Layer {
 public:
  static constexpr float kPressedScale = 0.8f;  // of S: the hand pressed down on the screen
  // Where the glove's fingertip is in "HandIndication.png": the hand's position is what it
  // touches.
  static constexpr engine::Vec2 kFingertip{0.33f, 0.94f};
  static constexpr float kSlideSpeed = 300;  // points a second
  static constexpr float kRubSwing = 8;      // points either side of the rubbed point
  static std::shared_ptr<HintAnimation> create();
  static std::shared_ptr<engine::Scene> createScene();
  bool init() override;

  // Shows the ring at `position` (this layer's coordinates) after `delay` seconds; a second
  // call moves it and starts it afresh.
  void RoundHint(engine::Vec2 position, float delay);
  void HideRoundHint();
  void HideHint();

  // The hand, pressed, slides from `from` to `to`, lifts and jumps back; `times` times (0: for
  // ever).
  void OneWayHintAnimation(engine::Vec2 from, engine::Vec2 to, int times);
  // The hand, pressed, slides from `from` to `to` and back; `times` times (0: for ever).
  void TwoWayHintAnimation(engine::Vec2 from, engine::Vec2 to, int times);
  // The hand hops in place: pressed down on `at` and lifted again, for ever.
  void jump_Animaion(engine::Vec2 at);
  // The hand shows the strokes in turn, fades, rests `pause` seconds, and shows them again, for
  // ever; HideHint ends it.
  void ShowGestureHint(const std::vector<HintStroke>& strokes, float pause);
  // Whether the hand is seen, and whether it is pressed down (where its fingertip touches).
  bool handShown() const;
  bool handPressed() const;
  bool ringShown() const;

  engine::Handle<engine::Sprite> imgHintHand;
  engine::Handle<engine::Sprite> imgHintRound;
  engine::Handle<engine::Sprite> imgTapHand;
  engine::Handle<engine::Sprite> imgHintArrow;
  // Under the hand's fingertip while it carries, at the size the tool has in the hand.
  engine::Handle<engine::Sprite> imgHintCarried;
  int hintAngle = 0;

 private:
  void repeatStroke(const HintStroke& stroke, int times);  // 0: for ever
};
