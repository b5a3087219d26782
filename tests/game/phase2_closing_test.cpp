// Phase2's closing: the heart bone brought back and dragged into place, the lotion's counted
// moves, and the end's celebration before the round fade.
#include "phase2_fixture.h"

namespace phase2test {
namespace {

class Phase2ClosingTest : public Phase2Test {
 protected:
  // Both stages of tool 20; the hand then holds the bone out beside the heart.
  void closeHeartCovers() {
    reach(20);
    for (int stage = 0; stage < 2; ++stage) {
      pick(20);
      tipTo(20, {394, 487});
      up({0, 0});
      seconds(1.1);
    }
    seconds(1.0);
  }
};

TEST_F(Phase2ClosingTest, ABoneDroppedAwayGoesBackAndOneNearItsPlaceSnapsIn) {
  closeHeartCovers();
  Sprite* bone = pic("imgHeartBone2");
  ASSERT_EQ(bone->getPosition(), Vec2(398, 334));
  ASSERT_FLOAT_EQ(bone->getRotation(), 70);
  EXPECT_EQ(p2().currentTool(), -1);  // no icon on the panel until the bone is in place

  down({398, 334});
  EXPECT_EQ(p2().boneDrag(), 2);
  EXPECT_FLOAT_EQ(bone->getRotation(), 0);
  move({200, 700});
  up({200, 700});
  EXPECT_FALSE(p2().touchEnabled());
  seconds(0.55);
  EXPECT_EQ(bone->getPosition(), Vec2(398, 334));
  EXPECT_FLOAT_EQ(bone->getRotation(), 70);
  seconds(0.5);
  ASSERT_TRUE(p2().touchEnabled());

  down({398, 334});
  move({406 + 35, 500 + 20});  // 35 off in x: not yet
  EXPECT_EQ(p2().boneDrag(), 2);
  move({406 + 29, 500 - 29});
  EXPECT_EQ(p2().boneDrag(), 0);
  EXPECT_EQ(bone->getPosition(), Vec2(406, 500));
  EXPECT_EQ(bone->getLocalZOrder(), 2);
  up({435, 471});
  seconds(1.05);
  EXPECT_EQ(p2().icon(21)->getPosition(), p2().home(21));

  down({406, 500});  // the bone in place, at rotation 0, does not start a drag
  EXPECT_EQ(p2().boneDrag(), 0);
  up({406, 500});
}

TEST_F(Phase2ClosingTest, TheClosedChestShowsTheCutButNotTheWipedBlood) {
  reach(22);  // tool 21 has put the bone covers back and the chest has closed
  for (const char* gone : {"imgInnerHeart", "imgHeartBone2", "imgChestUpper", "imgChestRed"})
    EXPECT_FALSE(pic(gone)->isVisible()) << gone;
  EXPECT_TRUE(pic("imgTool1Line2")->isVisible());
  EXPECT_EQ(pic("imgTool1Line2")->getOpacity(), 255);
  EXPECT_TRUE(pic("imgTool1Line1")->isVisible());
  EXPECT_EQ(pic("imgTool1Line1")->getOpacity(), 0);  // shown, but faded out since tool 7
  EXPECT_FALSE(pic("imgTool1Line3")->isVisible());   // tool 8 wiped the blood away for good
}

TEST_F(Phase2ClosingTest, TheLotionNeedsFiftyCountedMovesOverIt) {
  reach(23);
  Sprite* lotion = pic("imgTakaLotion");
  pick(23);
  for (int i = 0; i < 10; ++i) tipTo(23, {100 + (i % 2) * 4.0f, 900});  // outside: nothing
  EXPECT_EQ(lotion->getOpacity(), 0);
  for (int i = 0; i < 49; ++i) tipTo(23, {397 + (i % 2 ? 6.0f : -6.0f), 497});
  EXPECT_EQ(lotion->getOpacity(), 245);
  EXPECT_EQ(p2().selectedTool(), 23);
  tipTo(23, {397, 497});
  EXPECT_EQ(lotion->getOpacity(), 255);
  EXPECT_EQ(p2().selectedTool(), -1);
}

TEST_F(Phase2ClosingTest, TheBandageCelebratesAfterTheSinkAndLeavesHalfASecondLater) {
  reach(24);
  pick(24);
  tipTo(24, {397, 497});
  ASSERT_TRUE(pic("imgTakaPatto")->isVisible());
  seconds(0.95);
  EXPECT_EQ(effects("PARTICLE.mp3"), 0);
  seconds(0.1);
  EXPECT_EQ(effects("PARTICLE.mp3"), 1);
  EXPECT_GT(pic("imgLevelButton")->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(sceneName(), "Phase2");
  EXPECT_TRUE(runUntilScene("LevelScreen", 2));
  EXPECT_EQ(host.count("showInterstitialAd"), 0);
}

}  // namespace
}  // namespace phase2test
