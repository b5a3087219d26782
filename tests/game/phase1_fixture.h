// The Phase1 tests' fixture: a Phase1 scene on the virtual clock, touches at the layer's own
// points, and the plan of play to reach any tool the way a player would.
#pragma once

#include <vector>

#include "Globals.h"
#include "game_test.h"
#include "phase1/Phase1.h"
#include "phase1_plan.h"

namespace phase1test {

using engine::Vec2;

class Phase1Test : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    inlevel = true;
    base_ = engine::Director::getInstance()->getTime();
    auto scene = Phase1::createScene();
    phase1_ = std::dynamic_pointer_cast<Phase1>(scene->getChildren().front());
    runScene(scene);
  }

  Phase1& p1() const { return *phase1_; }
  // Seconds since the scene was built.
  double now() const { return engine::Director::getInstance()->getTime() - base_; }
  // Steps until the next frame starts at `t` or later (events are delivered then).
  void until(double t) {
    while (now() + 1.0 / 60 < t - 1e-9) frames(1);
  }
  void play(const std::vector<phase1plan::Event>& events) {
    for (const auto& e : events) {
      until(e.at);
      deliver(e.kind, e.p);
    }
  }
  // Plays tools first..last from `t` (default: as soon as touches count); returns when the
  // next tool can be picked.
  double playTools(int first, int last, double t = phase1plan::Plan::kFirstTouch) {
    phase1plan::Plan plan(p1());
    double next = plan.tools(first, last, t);
    play(plan.events());
    until(next);
    return next;
  }
  // Plays the tools before `tool`, so that `tool` waits in the panel.
  void reach(int tool) {
    if (tool > 0)
      playTools(0, tool - 1);
    else
      until(phase1plan::Plan::kFirstTouch);
  }
  // Touches at points of the operation layer.
  void down(Vec2 p) { deliver(phase1plan::Event::Kind::Down, toWorld(p)); }
  void move(Vec2 p) { deliver(phase1plan::Event::Kind::Move, toWorld(p)); }
  void up(Vec2 p) { deliver(phase1plan::Event::Kind::Up, toWorld(p)); }
  // Down on the icon of `tool` where it stands now.
  void pick(int tool) {
    engine::Sprite* icon = p1().icon(tool);
    deliver(phase1plan::Event::Kind::Down, gametest::worldPosition(icon));
  }
  // Moves so that the held tool's active area comes to `tip` (given the tool's tip offset).
  void tipTo(Vec2 tip, Vec2 offset) { move(tip - offset); }
  Vec2 toWorld(Vec2 p) const { return p1().convertToWorldSpace(p); }
  float off() const { return p1().offsetY(); }

 private:
  void deliver(phase1plan::Event::Kind k, Vec2 world) {
    auto* d = engine::Director::getInstance();
    auto* disp = d->getEventDispatcher();
    Vec2 view = d->convertToUI(world);
    switch (k) {
      case phase1plan::Event::Kind::Down:
        disp->touchBegan(0, world, view);
        break;
      case phase1plan::Event::Kind::Move:
        disp->touchMoved(0, world, view);
        break;
      case phase1plan::Event::Kind::Up:
        disp->touchEnded(0, world, view);
        break;
    }
  }
  double base_ = 0;
  std::shared_ptr<Phase1> phase1_;  // read after the scene has gone, too
};

}  // namespace phase1test
