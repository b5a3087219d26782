// Timers: once, repeating, per frame, unscheduling, and timers that wait for the scene.
#include <gtest/gtest.h>

#include "engine/actions/actions.h"
#include "test_support.h"

using namespace engine;

namespace {

// The tests count frames at 60 per second, so a delay of 0.5 is 30 frames. Each checks the frame
// before a timer is due as well as the due one where the exact moment matters.
class SchedulerTest : public testing_support::EngineTest {};

TEST_F(SchedulerTest, OnceFiresAfterItsDelayOnly) {
  auto scene = runScene();
  int fired = 0;
  scene->scheduleOnce([&](float) { ++fired; }, 2.0f, "touch");
  frames(119);
  EXPECT_EQ(fired, 0);
  frames(1);
  EXPECT_EQ(fired, 1);
  frames(200);
  EXPECT_EQ(fired, 1);
  // A timer that fires once gives up its key afterwards.
  EXPECT_FALSE(scene->isScheduled("touch"));
}

TEST_F(SchedulerTest, SchedulingTheSameKeyAgainRestartsIt) {
  auto scene = runScene();
  int fired = 0;
  scene->scheduleOnce([&](float) { ++fired; }, 1.0f, "k");
  frames(30);
  // The second timer counts from here and is due at frame 90. If the first had survived it would
  // fire at frame 60, within the next 59 frames, and adding 10 instead of 1 tells which callback
  // ran.
  scene->scheduleOnce([&](float) { fired += 10; }, 1.0f, "k");
  frames(59);
  EXPECT_EQ(fired, 0);
  frames(1);
  EXPECT_EQ(fired, 10);
}

TEST_F(SchedulerTest, UnscheduleOneAndAllLeaveActionsRunning) {
  auto scene = runScene();
  int a = 0, b = 0, perFrame = 0;
  scene->scheduleOnce([&](float) { ++a; }, 0.5f, "a");
  scene->scheduleOnce([&](float) { ++b; }, 0.5f, "b");
  scene->schedule([&](float) { ++perFrame; }, "update");
  scene->runAction(MoveBy::create(1, {60, 0}));
  scene->unschedule("a");
  frames(30);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(perFrame, 30);
  // This drops the per-frame callback too, but the move is an action and must go on to its full 60
  // by frame 60.
  scene->unscheduleAllCallbacks();
  frames(30);
  EXPECT_EQ(perFrame, 30);
  EXPECT_NEAR(scene->getPositionX(), 60, 1e-4);
}

TEST_F(SchedulerTest, TimersOfANodeNotInTheRunningSceneWait) {
  runScene();
  auto n = Node::create();
  int fired = 0;
  n->scheduleOnce([&](float) { ++fired; }, 0.5f, "t");
  // Far more than the 30 frames of the delay pass, yet none count: the timer starts from zero once
  // the node joins the running scene.
  frames(100);
  EXPECT_EQ(fired, 0);
  Director::getInstance()->getRunningScene()->addChild(n);
  frames(29);
  EXPECT_EQ(fired, 0);
  frames(1);
  EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, PausedDirectorStopsActionsAndTimers) {
  auto scene = runScene();
  int fired = 0;
  scene->scheduleOnce([&](float) { ++fired; }, 0.5f, "t");
  scene->runAction(MoveBy::create(1, {60, 0}));
  Director::getInstance()->pause();
  frames(120);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(scene->getPositionX(), 0);
  Director::getInstance()->resume();
  // The 120 paused frames leave no debt: half a second after resuming, the timer fires and the
  // move is halfway, at 30 of 60.
  frames(30);
  EXPECT_EQ(fired, 1);
  EXPECT_NEAR(scene->getPositionX(), 30, 1e-4);
}

TEST_F(SchedulerTest, FrameOrderIsActionsThenPerFrameThenTimers) {
  auto scene = runScene();
  std::string seen;
  // The three are added in the reverse of the expected order, so "AUT" can only come from the
  // order of the phases within a frame. A delay of 0 still fires in that first frame.
  scene->scheduleOnce([&](float) { seen += "T"; }, 0, "t");
  scene->schedule([&](float) { seen += "U"; }, "u");
  scene->runAction(CallFunc::create([&] { seen += "A"; }));
  frames(1);
  EXPECT_EQ(seen, "AUT");
}

}  // namespace
