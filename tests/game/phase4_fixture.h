// The leg operation's tests: a Phase4 scene on the virtual clock, touches given in the
// operation layer's points, and the plan of play to reach any tool as a player would.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/sprite.h"
#include "operation_fixture.h"
#include "phase4/Phase4.h"
#include "phase4_plan.h"

namespace phase4test {

using engine::Sprite;
using engine::Vec2;
using phase4plan::Event;

class Phase4Test : public operationtest::OperationTest<Phase4> {
 protected:
  Phase4Test() : OperationTest({.keepLayer = false, .planInLayerPoints = true}) {}

  Phase4& p4() const { return op(); }
  // Plays tools first..last as planned; returns when the next tool can be picked.
  double playTools(int first, int last, double t = phase4plan::kFirstTouch) {
    phase4plan::Plan plan(p4());
    return playPlan(plan, first, last, t);
  }
  void pickCurrent() { down(phase4plan::kIcon); }
  // Moves the held tool so that its working end comes to `tip`.
  void tipTo(int tool, Vec2 tip) { move(tip - p4().tipOffset(tool)); }
  // A round hint is on show: opaque (or fading in) and inside the window.
};

}  // namespace phase4test
