// How a person plays Phase1, tool by tool: touches in design points with their times, worked
// out from the scene's panel, the tools' tip offsets and targets, and the pictures' sizes.
// The in-process tests play it, and the playthrough's script is written from it.
#pragma once

#include <vector>

#include "engine/math/geometry.h"
#include "play_plan.h"

class Phase1;

namespace phase1plan {

using playplan::Event;  // in world points

class Plan : public playplan::Finger {
 public:
  // Reads the geometry of a built (not necessarily running) Phase1.
  explicit Plan(const Phase1& scene);
  // The first moment a touch counts: registration after 2.0 s, and a little room.
  static constexpr double kFirstTouch = 2.2;
  // Adds the gestures of `tool`, starting at `t`; returns when the next tool can be picked.
  double tool(int tool, double t);
  // Tools first..last in turn; returns when the last one's step is over.
  double tools(int first, int last, double t);
  // Takes the bone the hand holds out and drags it into place; returns when the next tool
  // can be picked.
  double placeBone(double t);

 private:
  // Picks `tool` and carries it so that its tip comes to `tipAt`; returns the time of arrival.
  double carry(int tool, double t, engine::Vec2 tipAt);
  // Picks, carries the tip to `tipFrom`, then along `tipTo` in small steps; lifts the finger.
  double paint(int tool, double t, engine::Vec2 tipFrom, engine::Vec2 tipTo);
  // Picks, carries the tip to `centre`, then rubs there `moves` times; lifts the finger.
  double rub(int tool, double t, engine::Vec2 centre, int moves);

  const Phase1& scene_;
  float off_;
  engine::Vec2 tip_;  // the offset of the carried tool's tip
};

}  // namespace phase1plan
