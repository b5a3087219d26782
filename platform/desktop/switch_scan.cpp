// The scan's three phases, each a short function of one frame.
#include "desktop/switch_scan.h"

#include <cmath>

#include "desktop/pointer_input.h"

namespace desktop {
namespace {
using runtime::ScriptEvent;
using Type = ScriptEvent::Type;
using Out = std::vector<ScriptEvent>;

// Moves `from` towards `to` by at most `reach`; true once it is there.
bool approach(engine::Vec2& from, engine::Vec2 to, float reach) {
  engine::Vec2 d = to - from;
  float length = std::hypot(d.x, d.y);
  if (length <= reach) {
    from = to;
    return true;
  }
  from = from + d * (reach / length);
  return false;
}

constexpr float kSamePlace = 4;  // choices this close are one

// The first point of each stroke, without repeats.
std::vector<size_t> choicesOf(const ScanTargets& t) {
  std::vector<size_t> strokes;
  for (size_t i = 0; i < t.strokes.size(); ++i) {
    if (t.strokes[i].points.empty()) continue;
    engine::Vec2 p = t.strokes[i].points.front();
    bool seen = false;
    for (size_t j : strokes) {
      engine::Vec2 q = t.strokes[j].points.front();
      seen = seen || (std::abs(p.x - q.x) <= kSamePlace && std::abs(p.y - q.y) <= kSamePlace);
    }
    if (!seen) strokes.push_back(i);
  }
  return strokes;
}

}  // namespace

void SwitchScan::step(const ScanTargets& targets, bool pressed, float dt, engine::Vec2& pointer,
                      Out& out) {
  switch (phase_) {
    case Phase::Choosing:
      return choose(targets, pressed, dt, pointer, out);
    case Phase::Following:
      if (pressed) return lift(pointer, out);  // put down here, short of the stroke's end
      return follow(dt, pointer, out);
    case Phase::Holding:
      ++heldFrames_;
      // A tap lifts by itself; a carried tool when the switch says so, or once the game is
      // ready for the next gesture (the step is done, or the tool went back).
      if (pressed || targets.ready || (stroke_.points.size() == 1 && heldFrames_ >= kTapFrames))
        lift(pointer, out);
      return;
  }
}

void SwitchScan::choose(const ScanTargets& targets, bool pressed, float dt, engine::Vec2& pointer,
                        Out& out) {
  std::vector<size_t> choices = targets.ready ? choicesOf(targets) : std::vector<size_t>{};
  if (choices.empty()) {
    arrived_ = false;
    return;
  }
  choice_ %= choices.size();
  const ScanStroke& stroke = targets.strokes[choices[choice_]];
  if (!arrived_) {
    arrived_ = approach(pointer, stroke.points.front(), kGlideSpeed * dt);
    rested_ = 0;
    return;
  }
  pointer = stroke.points.front();  // the choice may move (a picture that slides)
  if (pressed) {
    stroke_ = stroke;
    next_ = 1;
    rubbed_ = 0;
    heldFrames_ = 0;
    out.push_back(touchAt(Type::Down, pointer));
    phase_ = Phase::Following;
    return;
  }
  rested_ += dt;
  if (rested_ >= kRest && choices.size() > 1) {
    ++choice_;
    arrived_ = false;
  }
}

void SwitchScan::follow(float dt, engine::Vec2& pointer, Out& out) {
  if (next_ < stroke_.points.size()) {
    if (approach(pointer, stroke_.points[next_], kFollowSpeed * dt)) ++next_;
    out.push_back(touchAt(Type::Move, pointer));
    return;
  }
  if (rubbed_ < stroke_.rubs) {
    engine::Vec2 end = stroke_.points.back();
    float side = (rubbed_++ % 2 == 0) ? kRubSwing : -kRubSwing;
    pointer = {end.x + side, end.y};
    out.push_back(touchAt(Type::Move, pointer));
    return;
  }
  phase_ = Phase::Holding;
}

void SwitchScan::lift(engine::Vec2 pointer, Out& out) {
  out.push_back(touchAt(Type::Up, pointer));
  phase_ = Phase::Choosing;
  arrived_ = false;
  rested_ = 0;
}

}  // namespace desktop
