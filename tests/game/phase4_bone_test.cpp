// The bone popup's tools: the glue that never goes left of x 168, and the brush that takes
// each speck of dirt once; the fourth closes the popup and then the cut.
#include "phase4_fixture.h"

namespace phase4test {
namespace {

class Phase4GlueTest : public Phase4Test {
 protected:
  void SetUp() override {
    Phase4Test::SetUp();
    playTools(0, 3);
  }
};

TEST_F(Phase4GlueTest, NeverGoesLeftOfX168) {
  ASSERT_EQ(pic("imgBonePopup")->getScale(), 1);
  pickCurrent();
  for (float x : {300.0f, 169.0f, 168.0f, 100.0f, -50.0f}) {
    move({x, 400});
    float want = x < 168 ? 168 : x;
    EXPECT_FLOAT_EQ(p4().toolInHand()->getPositionX(), want) << x;
    EXPECT_EQ(p4().hitArea()->getPosition(), Vec2(want, 450)) << x;
  }
  tipTo(4, {412, 619});
  EXPECT_EQ(p4().selectedTool(), -1);
  EXPECT_EQ(p4().hitArea(), nullptr);
  EXPECT_TRUE(p4().touchEnabled()) << "the glue holds nothing back";
  seconds(1.6);
  EXPECT_EQ(pic("imgBoneInjury")->getOpacity(), 0);
  EXPECT_EQ(p4().icon(4)->getScale(), 1);
}

class Phase4BrushTest : public Phase4Test {
 protected:
  void SetUp() override {
    Phase4Test::SetUp();
    playTools(0, 4);
  }
  // Picks the brush and takes its working end to `tip`; then lifts and waits out the hold.
  void brushAt(Vec2 tip) {
    pickCurrent();
    tipTo(5, tip);
    up(tip);
    seconds(1.4);
  }
  int brushed() const { return p4().icon(5)->getTag() + 1; }
};

TEST_F(Phase4BrushTest, ARemovedSpeckNeverCountsAgain) {
  pickCurrent();
  frames(10);
  EXPECT_EQ(ringsShown(), 4);
  up({0, 0});
  brushAt({318, 690});  // the top of speck 0, clear of speck 1 below it
  EXPECT_EQ(brushed(), 1);
  EXPECT_EQ(pic("imgBoneDirt", 0)->getScaleX(), 0);
  EXPECT_EQ(pic("imgBoneDirt", 1)->getScaleX(), 1);
  pickCurrent();
  frames(10);
  EXPECT_EQ(ringsShown(), 3) << "no ring for the speck already gone";
  tipTo(5, {318, 690});
  EXPECT_EQ(p4().selectedTool(), 5) << "nothing there to brush any more";
  EXPECT_EQ(brushed(), 1);
  up({0, 0});
  for (Vec2 speck : {Vec2(317, 633), Vec2(511, 670)}) brushAt(speck);
  EXPECT_EQ(brushed(), 3);
  EXPECT_EQ(p4().currentTool(), 5);
  brushAt({514, 638});
  EXPECT_EQ(brushed(), 4);
  EXPECT_EQ(p4().currentTool(), 6);
}

TEST_F(Phase4BrushTest, TheFourthSpeckClosesThePopupAndThenTheCut) {
  for (Vec2 speck : {Vec2(317, 633), Vec2(318, 674), Vec2(514, 638)}) brushAt(speck);
  pickCurrent();
  tipTo(5, {511, 670});
  ASSERT_EQ(brushed(), 4);
  EXPECT_EQ(p4().toolInHand(), nullptr);
  seconds(1.1);
  EXPECT_EQ(pic("imgBonePopup")->getScale(), 0);
  EXPECT_EQ(pic("imgPopupBg")->getScale(), 0);
  seconds(1.6);
  EXPECT_EQ(pic("imgTool3Injury")->getFileName(), "Ph4_Tool_5_injury.png");
  EXPECT_FALSE(pic("imgTool4Right")->isVisible());
  EXPECT_EQ(pic("imgTool4Right")->getPosition(), Vec2(329, 473));
  seconds(0.4);
  EXPECT_EQ(p4().icon(6)->getPosition(), Vec2(384, 241));
}

}  // namespace
}  // namespace phase4test
