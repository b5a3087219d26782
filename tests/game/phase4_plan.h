// How a person plays the leg operation: for each tool, where its working end has to go, from
// the targets, tip offsets and picture sizes of the game's design, and how long each step's
// animation keeps the next tool away. The in-process tests and the playthrough script use it.
#pragma once

#include <vector>

#include "engine/math/geometry.h"
#include "play_plan.h"

class Phase4;

namespace phase4plan {

using engine::Vec2;

using playplan::Event;  // in the operation layer's points

// Where the tools' icons are picked: the panel's home (384, 241) in the layer's points.
inline constexpr Vec2 kIcon{384, 211};
// The first moment a touch counts: registration 2.0 s after the build, and a little room.
inline constexpr double kFirstTouch = 2.2;

class Plan : public playplan::Finger {
 public:
  // Reads the tools' rows of a built (not necessarily running) Phase4.
  explicit Plan(const Phase4& scene) : Finger(nullptr, kIcon), scene_(scene) {}
  // Adds the gestures of tool `tool` (0-based) from `t`; returns when the next tool can be
  // picked (or, after the last, when the operation has ended).
  double tool(int tool, double t);
  double tools(int first, int last, double t = kFirstTouch);
  // Every point the plan takes the working end of `tool` to.
  std::vector<Vec2> tipTargets(int tool) const;

 private:
  const Phase4& scene_;
};

}  // namespace phase4plan
