// MenuLayer: what the main and level screens share: the tall-screen layout, the listeners
// registered 2 s after the screen is built, and the input switch, which is the engine's whole
// event dispatcher (so it also holds across a scene transition).
#pragma once

#include <string>
#include <vector>

#include "engine/core/events.h"
#include "engine/math/geometry.h"
#include "engine/scene/layer.h"

struct HintStroke;

class MenuLayer : public engine::Layer {
 public:
  static constexpr float kRegisterDelay = 2.0f;

  void setTouchRegister();
  void EnableTouch();
  void DisableTouch();
  // Input off now and on again after `seconds`; the last call wins.
  void HoldTouchOFF(float seconds);

  // What the idle hint would show next, and whether the screen takes input now: for players
  // who play through one switch rather than touch.
  bool gestureReady() const;
  std::vector<HintStroke> nextGesture() const;

  engine::Vec2 touchPos;
  float layoutOffsetY = 0;

 protected:
  // Names the layer, applies the screen class and schedules the listeners' registration.
  void initMenuLayer(const std::string& name);
  virtual void onTouchBegan() = 0;
  virtual void onBackKey() = 0;
  // What the idle hint's hand shows on this screen, in the layer's points.
  virtual std::vector<HintStroke> idleGesture() const;
  // A press on the middle of `button`, or nothing when it is gone.
  static std::vector<HintStroke> pressOn(const engine::Node* button);

 private:
  bool idleQuiet() const;
  bool registered_ = false;
};
