// The run as start / step / stop for a host that drives the frames: touches in view pixels
// reach the listeners in design points, and calls outside a run are dropped with one line.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/scene/layer.h"
#include "headless/headless_backend.h"
#include "runtime/run.h"
#include "test_support.h"

using namespace engine;
using runtime::ScriptEvent;

namespace {

// Launches one scene whose listener records where each touch began.
class TouchApp : public Application {
 public:
  bool applicationDidFinishLaunching() override {
    auto* d = Director::getInstance();
    d->setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
    auto scene = Scene::create();
    auto l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this](Touch* t, Event*) {
      began.push_back(t->getLocation());
      return true;
    };
    l->onTouchEnded = [this](Touch*, Event*) { ++ended; };
    d->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, scene.get());
    d->runWithScene(scene);
    return true;
  }
  std::vector<Vec2> began;
  int ended = 0;
};

class RunLoopTest : public testing_support::EngineTest {
 protected:
  TouchApp app;
  headless::HeadlessBackend backend;
  runtime::RunOptions opts;
  runtime::RunHooks hooks;
};

TEST_F(RunLoopTest, TouchesInPixelsArriveInDesignPointsAndOutsideOnesAtTheEdge) {
  opts.frameWidth = 1080;
  opts.frameHeight = 1920;
  runtime::RunLoop loop(app, backend, opts, hooks);
  ASSERT_EQ(loop.start(), -1);
  ASSERT_TRUE(loop.step());
  struct Case {
    float x, y;
    Vec2 design;
  } cases[] = {
      {540, 960, {384, 512}},  // the middle
      {0, 0, {0, 1024}},       // top left: y is down in pixels, up in design points
      {1080, 1920, {768, 0}},  // bottom right
      {-50, 2500, {0, 0}},     // outside: taken at the edge
      {5000, -1, {768, 1024}},
  };
  for (auto c : cases) {
    loop.touch(ScriptEvent::Type::Down, 3, c.x, c.y);
    loop.touch(ScriptEvent::Type::Up, 3, c.x, c.y);
    ASSERT_TRUE(loop.step());
  }
  ASSERT_EQ(app.began.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_NEAR(app.began[i].x, cases[i].design.x, 0.01) << i;
    EXPECT_NEAR(app.began[i].y, cases[i].design.y, 0.01) << i;
  }
  EXPECT_EQ(app.ended, 5);
  EXPECT_EQ(countLogged("outside the 1080x1920 frame"), 1);

  loop.touch(ScriptEvent::Type::Down, 4, NAN, 10);
  loop.touch(ScriptEvent::Type::Up, 99, 10, 10);  // a finger that never went down
  EXPECT_TRUE(loop.step());
  EXPECT_EQ(app.began.size(), std::size(cases));
  EXPECT_EQ(countLogged("is not a point"), 1);
  EXPECT_NEAR(loop.time(), 7 / 60.0, 1e-9);
  EXPECT_EQ(loop.stop(), 0);
}

TEST_F(RunLoopTest, StepsAndInputOutsideARunAreDroppedWithOneLine) {
  runtime::RunLoop loop(app, backend, opts, hooks);
  EXPECT_FALSE(loop.step());
  loop.touch(ScriptEvent::Type::Down, 0, 10, 10);
  EXPECT_EQ(countLogged("while the game is not running"), 1);
  ASSERT_EQ(loop.start(), -1);
  EXPECT_TRUE(loop.step());
  EXPECT_EQ(loop.stop(), 0);
  EXPECT_EQ(loop.stop(), 0);
  EXPECT_FALSE(loop.step());
  EXPECT_TRUE(app.began.empty());
}

TEST_F(RunLoopTest, StepReportsTheEndOfTheRun) {
  opts.until = 0.5;
  runtime::RunLoop loop(app, backend, opts, hooks);
  ASSERT_EQ(loop.start(), -1);
  int steps = 1;
  while (loop.step()) ++steps;
  EXPECT_EQ(steps, 30);
  loop.stop();
}

}  // namespace
