// The Phase2 tests' fixture: a Phase2 scene on the virtual clock, touches at the layer's own
// points, and the plan of play to reach any tool the way a player would.
#pragma once

#include <algorithm>
#include <vector>

#include "Globals.h"
#include "game_test.h"
#include "phase2/Phase2.h"
#include "phase2_plan.h"

namespace phase2test {

using engine::Sprite;
using engine::Vec2;
using phase2plan::tipOffset;

class Phase2Test : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    inlevel = true;
    base_ = engine::Director::getInstance()->getTime();
    auto scene = Phase2::createScene();
    phase2_ = std::dynamic_pointer_cast<Phase2>(scene->getChildren().front());
    runScene(scene);
  }

  Phase2& p2() const { return *phase2_; }
  // Seconds since the scene was built.
  double now() const { return engine::Director::getInstance()->getTime() - base_; }
  // Steps until the next frame starts at `t` or later (events are delivered then).
  void until(double t) {
    while (now() + 1.0 / 60 < t - 1e-9) frames(1);
  }
  void play(const std::vector<phase2plan::Event>& events) {
    for (const auto& e : events) {
      until(e.at);
      deliver(e.kind, e.p);
    }
  }
  // Plays tools first..last from `t` (default: as soon as touches count); returns when the
  // next tool can be picked.
  double playTools(int first, int last, double t = phase2plan::Plan::kFirstTouch) {
    phase2plan::Plan plan(p2());
    double next = plan.tools(first, last, t);
    play(plan.events());
    until(next);
    return next;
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
  // Touches at points of the operation layer.
  void down(Vec2 p) { deliver(phase2plan::Event::Kind::Down, toWorld(p)); }
  void move(Vec2 p) { deliver(phase2plan::Event::Kind::Move, toWorld(p)); }
  void up(Vec2 p) { deliver(phase2plan::Event::Kind::Up, toWorld(p)); }
  // Down on the icon of `tool` where it stands now.
  void pick(int tool) {
    deliver(phase2plan::Event::Kind::Down, gametest::worldPosition(p2().icon(tool)));
  }
  // Moves so that the held tool's active area comes to `tip`.
  void tipTo(int tool, Vec2 tip) { move(tip - tipOffset(tool)); }
  Vec2 toWorld(Vec2 p) const { return p2().convertToWorldSpace(p); }
  Sprite* pic(const char* member) const {
    Sprite* s = p2().picture(member);
    return s ? s : p2().popupPicture(member);
  }

 private:
  void deliver(phase2plan::Event::Kind k, Vec2 world) {
    auto* d = engine::Director::getInstance();
    auto* disp = d->getEventDispatcher();
    Vec2 view = d->convertToUI(world);
    if (k == phase2plan::Event::Kind::Down)
      disp->touchBegan(0, world, view);
    else if (k == phase2plan::Event::Kind::Move)
      disp->touchMoved(0, world, view);
    else
      disp->touchEnded(0, world, view);
  }
  double base_ = 0;
  std::shared_ptr<Phase2> phase2_;  // read after the scene has gone, too
};

}  // namespace phase2test
