// Switch scanning: play with one key. The pointer steps by itself over what can be pressed now
// (the game says where: the first point of each stroke of its next gesture), resting a while on
// each; the switch presses where it rests. Where the stroke goes on (a tool carried to its
// targets), the pointer then follows it, rubs where the stroke rubs, and holds the touch down
// at its end until the switch lifts it, or until the game is ready for the next gesture (the
// step is done). A stroke of one point is a tap.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/geometry.h"
#include "runtime/script.h"

namespace desktop {

struct ScanStroke {
  std::vector<engine::Vec2> points;  // design points: pressed on the first, slid through the rest
  int rubs = 0;                      // frames of rubbing back and forth over the last
};

// What the game offers now; `ready`: it takes a new gesture (input on, nothing moving).
struct ScanTargets {
  bool ready = false;
  std::vector<ScanStroke> strokes;
};

class SwitchScan {
 public:
  static constexpr float kRest = 1.5f;        // seconds on each choice
  static constexpr float kGlideSpeed = 1200;  // points a second from one choice to the next
  static constexpr float kFollowSpeed = 300;  // points a second along a stroke
  static constexpr float kRubSwing = 8;       // points either side of the rubbed point
  static constexpr int kTapFrames = 3;        // a tap's touch is down this long

  enum class Phase { Choosing, Following, Holding };

  // One frame: `pressed` says the switch went down since the last one. Moves `pointer` (design
  // points) and appends the touches made, in design points.
  void step(const ScanTargets& targets, bool pressed, float dt, engine::Vec2& pointer,
            std::vector<runtime::ScriptEvent>& out);

  Phase phase() const { return phase_; }
  // The pointer rests on a choice, so the switch presses there.
  bool resting() const { return phase_ == Phase::Choosing && arrived_; }

 private:
  void choose(const ScanTargets& targets, bool pressed, float dt, engine::Vec2& pointer,
              std::vector<runtime::ScriptEvent>& out);
  void follow(float dt, engine::Vec2& pointer, std::vector<runtime::ScriptEvent>& out);
  void lift(engine::Vec2 pointer, std::vector<runtime::ScriptEvent>& out);

  Phase phase_ = Phase::Choosing;
  size_t choice_ = 0;
  float rested_ = 0;
  bool arrived_ = false;
  ScanStroke stroke_;
  size_t next_ = 0;  // the stroke's point the pointer goes to
  int rubbed_ = 0;
  int heldFrames_ = 0;
};

}  // namespace desktop
