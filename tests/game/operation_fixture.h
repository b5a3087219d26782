// What the operations' tests share: an operation's scene on the virtual clock, touches at the
// operation layer's points, and the planned touches played at their times.
#pragma once

#include <memory>
#include <vector>

#include "Globals.h"
#include "HintAnimation.h"
#include "game_test.h"
#include "play_plan.h"

namespace operationtest {

using engine::Vec2;
using playplan::Event;

struct Options {
  bool keepLayer = true;           // the layer stays readable after its scene has gone
  bool planInLayerPoints = false;  // the plan's points are the layer's, not the world's
};

template <class Op>
class OperationTest : public gametest::GameTest {
 protected:
  explicit OperationTest(Options options = {}) : options_(options) {}

  void SetUp() override {
    GameTest::SetUp();
    inlevel = true;
    built_ = engine::Director::getInstance()->getTime();
    auto scene = Op::createScene();
    if (options_.keepLayer) kept_ = std::dynamic_pointer_cast<Op>(scene->getChildren().front());
    runScene(scene);
  }

  Op& op() const { return kept_ ? *kept_ : *layer<Op>(); }
  // Seconds since the scene was built.
  double now() const { return engine::Director::getInstance()->getTime() - built_; }
  // Steps until the next frame starts at `t` or later (events are delivered then).
  void until(double t) {
    while (now() + 1.0 / 60 < t - 1e-9) frames(1);
  }
  void play(const std::vector<Event>& events) {
    for (const Event& e : events) {
      until(e.at);
      touchWorld(e.kind, options_.planInLayerPoints ? toWorld(e.p) : e.p);
    }
  }
  // Plays the plan's tools first..last from `t`; returns when the next tool can be picked.
  template <class Plan>
  double playPlan(Plan& plan, int first, int last, double t) {
    double next = plan.tools(first, last, t);
    play(plan.events());
    until(next);
    return next;
  }
  // Touches at points of the operation layer.
  void down(Vec2 p) { touchWorld(Event::Kind::Down, toWorld(p)); }
  void move(Vec2 p) { touchWorld(Event::Kind::Move, toWorld(p)); }
  void up(Vec2 p) { touchWorld(Event::Kind::Up, toWorld(p)); }
  // Down on the icon of `tool` where it stands now.
  void pick(int tool) { touchWorld(Event::Kind::Down, gametest::worldPosition(op().icon(tool))); }
  Vec2 toWorld(Vec2 p) const { return op().convertToWorldSpace(p); }
  // For the operations that hint with rings: whether hint layer `layer` pulses its ring (a
  // hidden ring is parked far to the right), and how many of the 50 layers do.
  bool ringShown(int layer) const {
    HintAnimation* h = op().hint(layer);
    engine::Sprite* ring = h ? h->imgHintRound.get() : nullptr;
    return ring && ring->getPosition().x < 2000 && ring->getNumberOfRunningActions() > 0;
  }
  int ringsShown() const {
    int n = 0;
    for (int k = 0; k < 50; ++k) n += ringShown(k);
    return n;
  }

 private:
  void touchWorld(Event::Kind k, Vec2 world) {
    auto* d = engine::Director::getInstance();
    auto* disp = d->getEventDispatcher();
    Vec2 view = d->convertToUI(world);
    switch (k) {
      case Event::Kind::Down:
        disp->touchBegan(0, world, view);
        break;
      case Event::Kind::Move:
        disp->touchMoved(0, world, view);
        break;
      case Event::Kind::Up:
        disp->touchEnded(0, world, view);
        break;
    }
  }
  Options options_;
  double built_ = 0;
  std::shared_ptr<Op> kept_;  // with keepLayer: read after the scene has gone, too
};

}  // namespace operationtest
