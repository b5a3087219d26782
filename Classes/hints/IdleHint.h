// IdleHint: after a few quiet seconds with no touch, the hint hand shows the gesture that comes
// next, again and again with a pause; any touch hides it at once.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/events.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "hints/HintAnimation.h"

class IdleHint : public engine::Node {
 public:
  static constexpr float kDelay = 4.0f;  // quiet seconds before the hand shows
  static constexpr float kPause = 1.5f;  // between two showings
  static constexpr int kZ = 1000;        // above everything its host draws

  // What the host tells the hint: whether it is quiet (input on, nothing carried or moving),
  // and the strokes to show now, in the host's points (none: nothing to show).
  struct Source {
    std::function<bool()> quiet;
    std::function<std::vector<HintStroke>()> gesture;
    std::function<void(bool shown)> showing = {};  // told when the hand starts and stops
  };

  // Adds an idle hint to `host`, unless the settings switch idle hints off (then null).
  static IdleHint* attach(engine::Node& host, Source source);
  static std::shared_ptr<IdleHint> create(Source source);
  explicit IdleHint(Source source) : source_(std::move(source)) {}
  bool init();

  HintAnimation* hints() const { return layer_.get(); }
  bool isShowing() const { return showing_; }

 private:
  void tick(float dt);
  void touched();
  void hide();

  Source source_;
  engine::Handle<HintAnimation> layer_;
  std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
  float quietFor_ = 0;
  bool showing_ = false;
};
