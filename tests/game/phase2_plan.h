// How a person plays Phase2, tool by tool: touches with their times, worked out from the
// scene's panel, the tools' tip offsets and targets, and the pictures' sizes. The in-process
// tests play it, and the playthrough's script is written from it.
#pragma once

#include <vector>

#include "engine/math/geometry.h"
#include "play_plan.h"

class Phase2;

namespace phase2plan {

using engine::Vec2;

using playplan::Event;  // in world points

class Plan : public playplan::Finger {
 public:
  // Reads the geometry of a built (not necessarily running) Phase2.
  explicit Plan(const Phase2& scene);
  // The first moment a touch counts: registration after 2.0 s, and a little room.
  static constexpr double kFirstTouch = 2.2;
  // Adds the gestures of `tool`, starting at `t`; returns when the next tool can be picked.
  double tool(int tool, double t);
  // Tools first..last in turn; returns when the last one's step is over.
  double tools(int first, int last, double t = kFirstTouch);

  // The gestures the table of tools is written in (layer points; `tip` is where the tool's
  // active area must go). Each returns the moment its finger lifts.
  double once(int tool, double t, Vec2 tip);
  double paint(int tool, double t, Vec2 tipFrom, Vec2 tipTo);
  double path(int tool, double t, const std::vector<Vec2>& tips);
  double rub(int tool, double t, Vec2 tip, int moves);
  using Finger::tap;
  // Picks `tool`, takes its tip to `tip`, then the finger itself to `finger`.
  double carryThenFinger(int tool, double t, Vec2 tip, Vec2 finger);
  // Takes the bone the hand holds out and drags it into place.
  double placeBone(double t);
  const Phase2& scene() const { return scene_; }

 private:
  double carry(int tool, double t, Vec2 tipAt);

  const Phase2& scene_;
  Vec2 tip_;  // the offset of the carried tool's tip
};

}  // namespace phase2plan
