// The Phase1 tests' fixture: a Phase1 scene on the virtual clock, touches at the layer's own
// points, and the plan of play to reach any tool the way a player would.
#pragma once

#include "operation_fixture.h"
#include "phase1/Phase1.h"
#include "phase1_plan.h"

namespace phase1test {

using engine::Sprite;
using engine::Vec2;

class Phase1Test : public operationtest::OperationTest<Phase1> {
 protected:
  Phase1& p1() const { return op(); }
  // Plays tools first..last from `t` (default: as soon as touches count); returns when the
  // next tool can be picked.
  double playTools(int first, int last, double t = phase1plan::Plan::kFirstTouch) {
    phase1plan::Plan plan(p1());
    return playPlan(plan, first, last, t);
  }
  // Plays the tools before `tool`, so that `tool` waits in the panel.
  void reach(int tool) {
    if (tool > 0)
      playTools(0, tool - 1);
    else
      until(phase1plan::Plan::kFirstTouch);
  }
  // Moves so that the held tool's active area comes to `tip`.
  void tipTo(int tool, Vec2 tip) { move(tip - p1().tipOffset(tool)); }
  float off() const { return p1().offsetY(); }
  // Dirt spot `which` (1 or 2) of pair `pair` (1 to 3) in the zoom popup.
  Sprite* dirt(int pair, int which) const {
    return pic("imgHeartDirt" + std::to_string(pair) + std::to_string(which));
  }
};

}  // namespace phase1test
