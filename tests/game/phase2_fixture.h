// The Phase2 tests' fixture: a Phase2 scene on the virtual clock, touches at the layer's own
// points, and the plan of play to reach any tool the way a player would.
#pragma once

#include <algorithm>

#include "operation_fixture.h"
#include "phase2/Phase2.h"
#include "phase2_plan.h"

namespace phase2test {

using engine::Sprite;
using engine::Vec2;

class Phase2Test : public operationtest::OperationTest<Phase2> {
 protected:
  Phase2& p2() const { return op(); }
  // Plays tools first..last from `t` (default: as soon as touches count); returns when the
  // next tool can be picked.
  double playTools(int first, int last, double t = phase2plan::Plan::kFirstTouch) {
    phase2plan::Plan plan(p2());
    return playPlan(plan, first, last, t);
  }
  // Plays on from the current tool until `tool` waits in the panel.
  void reach(int tool) {
    double t = std::max(now() + 0.05, phase2plan::Plan::kFirstTouch);
    int from = p2().currentTool();
    if (from >= 0 && from < tool)
      playTools(from, tool - 1, t);
    else
      until(t);
  }
  // Moves so that the held tool's active area comes to `tip`.
  void tipTo(int tool, Vec2 tip) { move(tip - p2().tipOffset(tool)); }
  // Cover 1 or 2 of a pair ("boneCover", "heartCover").
  engine::ProgressTimer* cover(const std::string& pair, int which) const {
    return named<engine::ProgressTimer>(pair + std::to_string(which));
  }
};

}  // namespace phase2test
