// The leg operation's tests: a Phase4 scene on the virtual clock, touches given in the
// operation layer's points, and the plan of play to reach any tool as a player would.
#pragma once

#include <string>
#include <vector>

#include "Globals.h"
#include "HintAnimation.h"
#include "engine/scene/sprite.h"
#include "game_test.h"
#include "phase4/Phase4.h"
#include "phase4_plan.h"

namespace phase4test {

using engine::Sprite;
using engine::Vec2;
using phase4plan::Event;

class Phase4Test : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    inlevel = true;
    built_ = engine::Director::getInstance()->getTime();
    runScene(Phase4::createScene());
  }

  Phase4& p4() const { return *layer<Phase4>(); }
  Sprite* pic(const char* member) const { return p4().picture(member); }
  // Seconds since the scene was built.
  double now() const { return engine::Director::getInstance()->getTime() - built_; }
  // Steps until the next frame starts at `t` or later (events are delivered then).
  void until(double t) {
    while (now() + 1.0 / 60 < t - 1e-9) frames(1);
  }
  void play(const std::vector<Event>& events) {
    for (const Event& e : events) {
      until(e.at);
      touch(e.kind, e.p);
    }
  }
  // Plays tools first..last as planned; returns when the next tool can be picked.
  double playTools(int first, int last, double t = phase4plan::kFirstTouch) {
    phase4plan::Plan plan;
    double next = plan.tools(first, last, t);
    play(plan.events());
    until(next);
    return next;
  }
  // Touches at points of the operation layer.
  void down(Vec2 p) { touch(Event::Kind::Down, p); }
  void move(Vec2 p) { touch(Event::Kind::Move, p); }
  void up(Vec2 p) { touch(Event::Kind::Up, p); }
  void pickCurrent() { down(phase4plan::kIcon); }
  // Moves the held tool so that its working end comes to `tip`.
  void tipTo(int tool, Vec2 tip) { move(tip - phase4plan::tipOffset(tool)); }
  // A round hint is on show: opaque (or fading in) and inside the window.
  bool ringShown(int layer) const {
    HintAnimation* h = p4().hint(layer);
    Sprite* ring = h ? h->imgHintRound.get() : nullptr;
    return ring && ring->getPosition().x < 2000 && ring->getNumberOfRunningActions() > 0;
  }
  int ringsShown() const {
    int n = 0;
    for (int k = 0; k < 50; ++k) n += ringShown(k);
    return n;
  }

 private:
  void touch(Event::Kind k, Vec2 layerPoint) {
    auto* d = engine::Director::getInstance();
    auto* disp = d->getEventDispatcher();
    Vec2 world = p4().convertToWorldSpace(layerPoint);
    Vec2 view = d->convertToUI(world);
    if (k == Event::Kind::Down) disp->touchBegan(0, world, view);
    if (k == Event::Kind::Move) disp->touchMoved(0, world, view);
    if (k == Event::Kind::Up) disp->touchEnded(0, world, view);
  }
  double built_ = 0;
};

}  // namespace phase4test
