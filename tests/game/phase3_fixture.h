// The stomach operation's tests: a Phase3 scene on the virtual clock, touches given in the
// operation layer's points, and the plan of play to reach any stage as a player would.
#pragma once

#include <string>

#include "engine/scene/sprite.h"
#include "operation_fixture.h"
#include "phase3/Phase3.h"
#include "phase3_plan.h"

namespace phase3test {

using engine::Sprite;
using engine::Vec2;

class Phase3Test : public operationtest::OperationTest<Phase3> {
 protected:
  Phase3Test() : OperationTest({.keepLayer = false, .planInLayerPoints = true}) {}

  Phase3& p3() const { return op(); }
  // Plays stages first..last as planned; returns when the next stage can start.
  double playStages(int first, int last, double t = phase3plan::kFirstTouch) {
    phase3plan::Plan plan(p3());
    double next = plan.stages(first, last, t);
    play(plan.events());
    until(next);
    return next;
  }
  phase3plan::Plan plan() const { return phase3plan::Plan(p3()); }
  void tapAt(Vec2 p) {
    down(p);
    up(p);
  }
  void pickCurrent() { down(plan().icon()); }
  // Moves the held tool so that its working end comes to `tip`.
  void tipTo(int tool, Vec2 tip) { move(tip - p3().tipOffset(tool)); }
  // A round hint is on show: opaque (or fading in) and inside the window.
  // Sprites with this picture anywhere in the scene.
  int countPictures(const std::string& file) const { return countIn(p3(), file); }

 private:
  static int countIn(const engine::Node& n, const std::string& file) {
    int c = 0;
    if (auto* s = dynamic_cast<const Sprite*>(&n); s && s->getFileName() == file) ++c;
    for (const auto& child : n.getChildren()) c += countIn(*child, file);
    return c;
  }
};

}  // namespace phase3test
