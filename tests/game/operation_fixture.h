// What the operations' tests share: an operation's scene on the virtual clock, touches at the
// operation layer's points, and the planned touches played at their times.
#pragma once

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game_test.h"
#include "hints/HintAnimation.h"
#include "play_plan.h"
#include "shell/Globals.h"
#include "storyboard/Storyboard.h"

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
  // The scene's pictures by the names it keeps them under (a list's: "list[i]").
  template <class T = engine::Sprite>
  T* named(const std::string& name) const {
    return playplan::named<T>(op(), name);
  }
  engine::Sprite* pic(const std::string& name) const { return named(name); }
  engine::Sprite* pic(const std::string& list, int i) const {
    return playplan::named(op(), list, i);
  }
  std::vector<engine::Sprite*> pics(const std::string& list) const {
    return playplan::namedList(op(), list);
  }
  // Random downs, moves, ups and cancels of one finger, a frame apart: half of them near the
  // `hot` layer points, strokes often starting on the icon, never on the level button (which
  // would end the visit). A stroke may end with an up, a cancel or nothing; the burst ends with
  // the finger up. The operation may end during it.
  void randomStrokes(std::mt19937& rng, const std::vector<Vec2>& hot, Vec2 icon) {
    std::uniform_real_distribution<float> x(-100, 868), y(-100, 1324), near(-30, 30);
    std::uniform_int_distribution<int> kind(0, 3), count(0, 20), strokes(1, 6);
    const engine::Rect button = op().levelButton()->getBoundingBox();
    std::uniform_int_distribution<size_t> pickHot(0, 2 * hot.size() - 1);
    auto point = [&] {
      for (;;) {
        size_t h = pickHot(rng);
        Vec2 p = h < hot.size() ? hot[h] + Vec2(near(rng), near(rng)) : Vec2(x(rng), y(rng));
        if (!button.containsPoint(p)) return p;
      }
    };
    auto* d = engine::Director::getInstance()->getEventDispatcher();
    auto send = [&](int k, Vec2 p) {
      if (!layer<Op>()) return;
      Vec2 w = op().convertToWorldSpace(p);
      if (k == 0) d->touchBegan(0, w);
      if (k == 1) d->touchMoved(0, w);
      if (k == 2) d->touchEnded(0, w);
      if (k == 3) d->touchCancelled(0, w);
      frames(1);
    };
    for (int i = 0, n = strokes(rng); i < n; ++i) {
      send(kind(rng) == 0 ? 1 : 0, kind(rng) < 2 ? icon : point());
      for (int m = 0, moves = count(rng); m < moves; ++m) send(1, point());
      send(kind(rng) == 0 ? 0 : 2 + kind(rng) % 2, point());
    }
    send(2, point());
  }
  // The end of a played operation: the round fade to the levels, with no ad and no file missing.
  // The celebration's burst speaks: a praise clip starts with its sound (the burst's clip is
  // logged just before it), or once the clip before it has ended.
  void expectTheCelebrationSpeaks() {
    seconds(1.5);
    size_t burst = lines.size();
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find("audio: effect PARTICLE.mp3") != std::string::npos) burst = i;
    ASSERT_TRUE(burst > 0 && burst < lines.size()) << "no celebration";
    bool spoke = false;
    for (size_t i = burst - 1; i < lines.size(); ++i)
      for (const char* clip : {"fantastic.mp3", "Good Job.mp3", "Nice.mp3", "Osm.mp3",
                               "verry good.mp3", "well done.mp3"})
        spoke = spoke || lines[i].find(std::string("audio: effect ") + clip) != std::string::npos;
    EXPECT_TRUE(spoke) << "the final celebration said nothing";
  }
  void expectLeavesForTheLevelsWithoutAnAd(double within) {
    EXPECT_TRUE(runUntilScene("LevelScreen", within));
    EXPECT_EQ(host.count("showInterstitialAd"), 0);
    EXPECT_FALSE(logged("not found"));
  }
  // The back key while the last icon sinks: one ad request and the level screen, and the
  // celebration's own exit does not follow it.
  void expectBackKeyLeavesOnceWithAnAd() {
    backKey();
    EXPECT_EQ(host.count("showInterstitialAd"), 1);
    ASSERT_TRUE(runUntilScene("LevelScreen", 5));
    engine::Scene* levels = engine::Director::getInstance()->getRunningScene();
    seconds(3);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), levels);
    EXPECT_EQ(host.count("showInterstitialAd"), 1);
  }
  // The storyboard writes into the test's folder until storyboardOfEveryTool reads what it was
  // told: one picture per tool of `name`, in panel order.
  void startStoryboard() {
    Storyboard::reset();
    Storyboard::setDirectory(tempDir);
  }
  void expectStoryboardOfEveryTool(const std::string& name, int tools) {
    std::vector<std::string> pictures = Storyboard::due(1e9);
    Storyboard::setDirectory("");
    Storyboard::reset();
    ASSERT_EQ(pictures.size(), static_cast<size_t>(tools));
    for (int tool = 0; tool < tools; ++tool) {
      char file[64];
      std::snprintf(file, sizeof file, "/%03d-%s-tool%02d.png", tool + 1, name.c_str(), tool);
      EXPECT_EQ(pictures[tool], tempDir + file);
    }
  }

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
    switch (k) {
      case Event::Kind::Down:
        disp->touchBegan(0, world);
        break;
      case Event::Kind::Move:
        disp->touchMoved(0, world);
        break;
      case Event::Kind::Up:
        disp->touchEnded(0, world);
        break;
    }
  }
  Options options_;
  double built_ = 0;
  std::shared_ptr<Op> kept_;  // with keepLayer: read after the scene has gone, too
};

}  // namespace operationtest
