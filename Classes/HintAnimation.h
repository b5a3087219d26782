// HintAnimation: a transparent layer that shows where to act next: a pulsing ring over a
// point (and the parked hand and arrow sprites of the other hint kinds).
#pragma once

#include <memory>

#include "engine/math/geometry.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

class HintAnimation : public engine::Layer {
 public:
  static std::shared_ptr<HintAnimation> create();
  static std::shared_ptr<engine::Scene> createScene();
  bool init() override;

  // Shows the ring at `position` (this layer's coordinates) after `delay` seconds; a second
  // call moves it and starts it afresh.
  void RoundHint(engine::Vec2 position, float delay);
  void HideRoundHint();
  void HideHint();

  engine::Handle<engine::Sprite> imgHintHand;
  engine::Handle<engine::Sprite> imgHintRound;
  engine::Handle<engine::Sprite> imgTapHand;
  engine::Handle<engine::Sprite> imgHintArrow;
  int hintAngle = 0;
};
