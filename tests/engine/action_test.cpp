// Actions on the virtual clock: timing, compositions, easing and tags.
#include <gtest/gtest.h>

#include "engine/actions/actions.h"
#include "engine/actions/animate.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "test_support.h"

using namespace engine;

namespace {

// Runs actions on nodes and reads the nodes back after a counted number of frames. A virtual frame
// is a sixtieth of a second, so 30 frames are half of a one-second action and the 60th ends it.
// Nodes come mostly from node(), which starts a scene on first use and adds later nodes to the
// same one. Several checks sit on both sides of an ending, such as frames 59 and 60, to catch an
// action that finishes early or late.
class ActionTest : public testing_support::EngineTest {
 protected:
  std::shared_ptr<Node> node() {
    if (!scene_) scene_ = runScene();
    auto n = Node::create();
    scene_->addChild(n);
    return n;
  }
  std::shared_ptr<engine::Scene> scene_;
};

TEST_F(ActionTest, MoveTakesItsDurationToTheFrame) {
  auto n = node();
  n->runAction(MoveTo::create(1.0f, {60, 0}));
  frames(30);
  EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
  frames(29);
  EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
  frames(1);
  EXPECT_NEAR(n->getPositionX(), 60, 1e-4);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RotateToTakesTheShorterWayRound) {
  // From 0, 355 is reached by -5, so halfway is -2.5. From 350 to 10 is +20, and halfway is 360,
  // not wrapped to 0. From 10 to 200 the way up is 190, so it goes 170 down and halfway is 10 - 85
  // = -75.
  struct Case {
    float from, to, halfway;
  } cases[] = {{0, 355, -2.5f}, {0, 90, 45}, {350, 10, 360}, {10, 200, -75}};
  for (auto c : cases) {
    SCOPED_TRACE(c.to);
    auto n = node();
    n->setRotation(c.from);
    n->runAction(RotateTo::create(1, c.to));
    frames(30);
    EXPECT_NEAR(n->getRotation(), c.halfway, 1e-3);
  }
}

TEST_F(ActionTest, ZeroDurationActionDoesItsWholeChangeOnItsFirstStep) {
  auto n = node();
  n->runAction(MoveTo::create(0, {5, 5}));
  n->runAction(FadeTo::create(0, 10));
  // runAction itself changes nothing, even at zero duration; the change waits for the next frame.
  EXPECT_EQ(n->getPosition(), Vec2(0, 0));
  frames(1);
  EXPECT_EQ(n->getPosition(), Vec2(5, 5));
  EXPECT_EQ(n->getOpacity(), 10);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceRunsItsStepsInTurnAndCallsBackOnTime) {
  auto n = node();
  std::vector<double> calls;
  // The move ends on frame 30, and the callback and Hide take no time, so they fall on that frame
  // too. The delay then lasts to frame 60, where Show runs.
  n->runAction(Sequence::create(MoveBy::create(0.5f, {30, 0}),
                                CallFunc::create([&] { calls.push_back(n->getPositionX()); }),
                                Hide::create(), DelayTime::create(0.5f), Show::create()));
  frames(29);
  EXPECT_TRUE(calls.empty());
  frames(1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NEAR(calls[0], 30, 1e-4);
  EXPECT_FALSE(n->isVisible());
  frames(29);
  EXPECT_FALSE(n->isVisible());
  frames(1);
  EXPECT_TRUE(n->isVisible());
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SpawnRunsTogetherAndLastsAsLongAsTheLongest) {
  auto n = node();
  n->runAction(Spawn::create(MoveBy::create(0.5f, {30, 0}), ScaleTo::create(1, 2)));
  frames(30);
  EXPECT_NEAR(n->getPositionX(), 30, 1e-4);
  // Scale goes from 1 to 2 in 60 frames, so it is 1.5 when the shorter move is done.
  EXPECT_NEAR(n->getScale(), 1.5f, 1e-3);
  EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
  frames(30);
  EXPECT_NEAR(n->getScale(), 2, 1e-4);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatRunsItsActionNTimes) {
  auto n = node();
  int count = 0;
  // One round is 15 frames, so the counts are due at frames 15, 30 and 45.
  n->runAction(Repeat::create(
      Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++count; })), 3));
  frames(15);
  EXPECT_EQ(count, 1);
  frames(30);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
  frames(30);
  EXPECT_EQ(count, 3);
}

TEST_F(ActionTest, RepeatForeverAndAHugeRepeatCountKeepGoing) {
  auto n = node();
  n->runAction(
      RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 2), ScaleTo::create(0.5f, 1))));
  auto m = node();
  m->runAction(Repeat::create(Sequence::create(ScaleTo::create(0.5f, 2), ScaleTo::create(0.5f, 1)),
                              4294967295u));
  // 630 frames are 10.5 rounds of one second, which lands on the end of a growing half, at scale
  // 2. The count given to m is the largest 32-bit unsigned value, so it must not be read as
  // negative.
  frames(60 * 10 + 30);
  EXPECT_NEAR(n->getScale(), 2, 1e-3);
  EXPECT_NEAR(m->getScale(), 2, 1e-3);
  EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(m->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, JumpByEndsAtItsOffsetAndPeaksAtItsHeight) {
  auto n = node();
  n->runAction(JumpBy::create(1, {100, 0}, 50, 2));
  frames(15);  // a quarter: the top of the first jump
  EXPECT_NEAR(n->getPositionY(), 50, 1e-2);
  EXPECT_NEAR(n->getPositionX(), 25, 1e-2);
  // Frame 30 is the landing between the two jumps.
  frames(15);
  EXPECT_NEAR(n->getPositionY(), 0, 1e-2);
  frames(30);
  EXPECT_EQ(n->getPosition(), Vec2(100, 0));
}

TEST_F(ActionTest, BackEasingOvershootsAndArrives) {
  auto out = node();
  out->runAction(EaseBackOut::create(MoveTo::create(1, {100, 0})));
  auto in = node();
  in->runAction(EaseBackIn::create(MoveTo::create(1, {100, 0})));
  float maxOut = 0, minIn = 0;
  // Sampled on every frame, since the end position alone would not show the overshoot. EaseBackIn
  // first pulls back to about -10, near frame 25.
  for (int i = 0; i < 60; ++i) {
    frames(1);
    maxOut = std::max(maxOut, out->getPositionX());
    minIn = std::min(minIn, in->getPositionX());
  }
  EXPECT_GT(maxOut, 105);  // 1.70158 overshoots by about 10 %
  EXPECT_LT(minIn, -5);
  EXPECT_NEAR(out->getPositionX(), 100, 1e-3);
  EXPECT_NEAR(in->getPositionX(), 100, 1e-3);
}

TEST_F(ActionTest, TagsFindAndStopActions) {
  auto n = node();
  auto a = n->runAction(MoveBy::create(1, {10, 0}));
  a->setTag(5556);
  n->runAction(ScaleTo::create(1, 2));
  EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
  EXPECT_EQ(n->getActionByTag(5556), a.get());
  n->stopActionByTag(5556);
  EXPECT_EQ(n->getActionByTag(5556), nullptr);
  EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, ActionOnANodeOutsideTheRunningSceneWaits) {
  runScene();
  auto n = Node::create();
  n->runAction(MoveBy::create(0.5f, {30, 0}));
  // These 60 frames must not use up the action's time: its half second starts once the node joins
  // the scene.
  frames(60);
  EXPECT_EQ(n->getPositionX(), 0);
  Director::getInstance()->getRunningScene()->addChild(n);
  frames(30);
  EXPECT_NEAR(n->getPositionX(), 30, 1e-4);
}

TEST_F(ActionTest, AnimationShowsItsFramesAndCanRestoreTheFirst) {
  auto s = Sprite::create("a.png");
  node()->addChild(s);
  auto anim = Animation::createWithFiles({"b.png", "c.png"}, 0.1f);
  anim->setRestoreOriginalFrame(true);
  s->runAction(Animate::create(anim));
  // At 0.1 s a picture lasts 6 frames: b.png is up at frame 1, c.png at frame 7, and by frame 13
  // the animation is over and a.png is back.
  frames(1);
  EXPECT_EQ(s->getFileName(), "b.png");
  frames(6);
  EXPECT_EQ(s->getFileName(), "c.png");
  frames(6);
  EXPECT_EQ(s->getFileName(), "a.png");
}

TEST_F(ActionTest, ProgressToMovesAProgressTimer) {
  auto p = ProgressTimer::create(Sprite::create("bar.png"));
  node()->addChild(p);
  p->runAction(ProgressTo::create(1, 100));
  frames(30);
  EXPECT_NEAR(p->getPercentage(), 50, 1e-3);
}

}  // namespace
