// The stitches and the bandage, and what every release takes away: the tool picture and all
// the round hints, with the icon back at full size.
#include "phase4_fixture.h"

namespace phase4test {
namespace {

// Each test here plays the earlier tools with playTools, then drives one tool by hand and checks
// the pictures, the rings and the held tool. The stitch tests share a SetUp that plays tools 0 to
// 5, so they start with tool 6 ready to pick; the bandage and release tests play their own
// lead-in. A gesture begins with pickCurrent, since the moves that follow act on the tool it
// picked.
class Phase4StitchTest : public Phase4Test {
 protected:
  void SetUp() override {
    Phase4Test::SetUp();
    playTools(0, 5);
  }
  int shownStitches() const {
    int n = 0;
    for (int i = 0; i < Phase4::kStitches; ++i) n += pic("imgTanka", i)->isVisible();
    return n;
  }
};

TEST_F(Phase4StitchTest, OneSweepShowsAllEightAndCompletes) {
  pickCurrent();
  frames(1);
  EXPECT_EQ(ringsShown(), 8);
  tipTo(6, {239, 340});
  // At most 37 moves, from 345 to 525 in steps of 5. The loop ends early once the last stitch
  // takes the tool out of the hand, so no up() is needed.
  for (float y = 345; y <= 525 && p4().selectedTool() == 6; y += 5) tipTo(6, {236, y});
  EXPECT_EQ(shownStitches(), 8);
  EXPECT_EQ(p4().selectedTool(), -1);
  EXPECT_EQ(p4().toolInHand(), nullptr);
  EXPECT_EQ(ringsShown(), 0);
  EXPECT_EQ(p4().currentTool(), 7);
  EXPECT_TRUE(p4().touchEnabled()) << "stitching holds nothing back";
}

TEST_F(Phase4StitchTest, OneMoveBetweenTwoStitchesShowsBoth) {
  pickCurrent();
  tipTo(6, {238, 388});  // between the first (239, 382) and the second (236, 398)
  EXPECT_EQ(shownStitches(), 2);
  EXPECT_TRUE(pic("imgTanka", 0)->isVisible());
  EXPECT_TRUE(pic("imgTanka", 1)->isVisible());
  EXPECT_EQ(p4().selectedTool(), 6) << "the needle stays in the hand";
  // Letting go halfway keeps the two stitches done, so the next pick offers 8 - 2 = 6 rings.
  up({0, 0});
  pickCurrent();
  frames(1);
  EXPECT_EQ(ringsShown(), 6) << "rings only for the stitches still to do";
}

TEST_F(Phase4Test, TheBandageLayersComeInTheOrderPata4Pata3Pata2Pata1) {
  playTools(0, 6);
  const char* order[] = {"Ph4_Tool_8_Pata4.png", "Ph4_Tool_8_Pata3.png", "Ph4_Tool_8_Pata2.png",
                         "Ph4_Tool_8_Pata1.png"};
  for (int n = 0; n < 4; ++n) {
    pickCurrent();
    tipTo(7, {237, 451});
    EXPECT_EQ(p4().toolInHand(), nullptr);
    // Layers add up: after pass n = 1, pictures 0 and 1 show while 2 and 3 stay hidden.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pic("imgPata", i)->isVisible(), i <= n) << n << " " << i;
    EXPECT_EQ(pic("imgPata", n)->getFileName(), order[n]);
    up({237, 401});
    seconds(0.1);
  }
  EXPECT_EQ(p4().currentTool(), -1);
  EXPECT_EQ(effects("PARTICLE.mp3"), 0);
  seconds(2.1);
  EXPECT_EQ(effects("PARTICLE.mp3"), 1);
  EXPECT_EQ(p4().icon(7)->getPosition(), Vec2(384, 241 - 600));
  EXPECT_TRUE(runUntilScene("LevelScreen", 2));
  EXPECT_EQ(host.count("showInterstitialAd"), 0);
}

// Every tool released before its target: icon back at full size, picture and rings gone.
class Phase4ReleaseTest : public Phase4Test, public ::testing::WithParamInterface<int> {};

TEST_P(Phase4ReleaseTest, PutsTheToolBackAndHidesEveryRoundHint) {
  const int tool = GetParam();
  // Tool 0 has no tools before it to play, so only the wait for the first counted touch remains.
  if (tool > 0)
    playTools(0, tool - 1);
  else
    until(phase4plan::kFirstTouch);
  pickCurrent();
  move({700, 250});
  frames(10);
  EXPECT_GT(ringsShown(), 0);
  up({700, 250});
  EXPECT_EQ(ringsShown(), 0);
  EXPECT_EQ(p4().selectedTool(), -1);
  EXPECT_EQ(p4().toolInHand(), nullptr);
  EXPECT_EQ(p4().hitArea(), nullptr);
  EXPECT_EQ(p4().icon(tool)->getScale(), 1);
  EXPECT_EQ(p4().icon(tool)->getPosition(), Vec2(384, 241));
  // Half a second more, so that a ring start still pending at the release would show up here.
  frames(30);
  EXPECT_EQ(ringsShown(), 0) << "no delayed ring comes back";
}

// Range leaves out its end, so this gives tools 0 to 7.
INSTANTIATE_TEST_SUITE_P(EachTool, Phase4ReleaseTest, ::testing::Range(0, 8),
                         testing_support::NumberedName{"Tool"});

}  // namespace
}  // namespace phase4test
