// Phase2's measuring and opening tools where they are easy to get wrong: clamps, which marker
// counts, the pump's presses, the gates, counters on tags and opacities, and covers' stages.
#include "phase2_fixture.h"

namespace phase2test {
namespace {

TEST_F(Phase2Test, ClampedToolsStopWithTheirAreaWhereTheyAct) {
  const struct {
    int tool;
    Vec2 to, inHand, area;
  } cases[] = {
      {0, {300, 900}, {300, 734}, {290, 884}},  // no higher than 734, the area 150 above
      {1, {450, 300}, {397, 300}, {497, 450}},  // no further right than 397, the area at 497
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    reach(c.tool);
    pick(c.tool);
    move(c.to);
    EXPECT_EQ(p2().toolInHand()->getPosition(), c.inHand);
    EXPECT_EQ(p2().hitArea()->getPosition(), c.area);
    up(c.to);
    frames(1);
  }
}

TEST_F(Phase2Test, Tool1OnlyCompletesOnItsFirstMarker) {
  reach(1);
  pick(1);
  tipTo(1, {296, 570});  // marker 1 only shows a second place
  EXPECT_EQ(p2().selectedTool(), 1);
  EXPECT_FALSE(pic("imgHeartMeter")->isVisible());
  tipTo(1, {499, 573});
  EXPECT_EQ(p2().selectedTool(), -1);
  EXPECT_TRUE(pic("imgHeartMeter")->isVisible());
  EXPECT_EQ(p2().marker(1), nullptr);
}

TEST_F(Phase2Test, ThePumpIsPressedThreeTimesOnItsMarkerOnly) {
  reach(2);
  Sprite* pump = pic("imgPlacedTool2");
  pick(2);
  tipTo(2, {156, 375});
  up({146, 275});
  ASSERT_TRUE(pump->isVisible());
  ASSERT_NE(p2().marker(0), nullptr);
  EXPECT_EQ(p2().marker(0)->getPosition(), Vec2(418, 322));
  EXPECT_FLOAT_EQ(p2().icon(2)->getScaleX(), 0);

  down({600, 700});  // beside the marker: nothing
  up({600, 700});
  EXPECT_EQ(pump->getOpacity(), 255);
  for (int press = 1; press <= 3; ++press) {
    down({418, 322});
    up({418, 322});
    EXPECT_EQ(pump->getOpacity(), 255 - press);
    seconds(0.1);
    EXPECT_EQ(pump->getFileName(), "Ph1_ToolUse_22.png");
    seconds(0.5);
    EXPECT_FLOAT_EQ(pump->getChildByTag(111)->getRotation(), 45.0f * press);
    if (press < 3) {
      EXPECT_TRUE(pump->isVisible());
      EXPECT_EQ(pump->getFileName(), "Ph1_ToolUse_2.png");
    }
  }
  EXPECT_FALSE(pump->isVisible());
  EXPECT_EQ(p2().marker(0), nullptr);
  seconds(0.75);
  EXPECT_EQ(p2().icon(3)->getPosition(), p2().home(3));  // 0.8 s wait and 0.5 s move
}

TEST_F(Phase2Test, Tool4KeepsItsSelectionUntilTheArmGoesAndTouchesAreShut) {
  reach(4);
  pick(4);
  tipTo(4, {426, 581});
  EXPECT_EQ(p2().selectedTool(), 4);
  EXPECT_FALSE(p2().touchEnabled());
  EXPECT_TRUE(pic("imgTool4Blood")->isVisible());
  seconds(1.2);
  EXPECT_EQ(p2().selectedTool(), 4);
  seconds(0.15);
  EXPECT_EQ(p2().selectedTool(), -1);
  EXPECT_FALSE(pic("imgTool4Hand")->isVisible());
  EXPECT_EQ(named<engine::Sprite>("imgMeterReading"), nullptr);  // it went with the tool picture
}

TEST_F(Phase2Test, TheProgressBarIsBackAtZeroAndHiddenFourSecondsAfter) {
  reach(0);
  pick(0);
  tipTo(0, {400, 780});
  seconds(2);
  EXPECT_TRUE(pic("imgProgressBack")->isVisible());
  EXPECT_GT(named<engine::ProgressTimer>("progressBar")->getPercentage(), 0);
  seconds(2.05);
  EXPECT_FALSE(pic("imgProgressBack")->isVisible());
  EXPECT_FLOAT_EQ(named<engine::ProgressTimer>("progressBar")->getPercentage(), 0);
  EXPECT_EQ(effects("PARTICLE 1.mp3"), 1);
}

TEST_F(Phase2Test, PaintingCountsEachCheckPointOnceAndGivesThemBack) {
  reach(6);
  const std::vector<Vec2> start = p2().checkPoints();
  pick(6);
  ASSERT_TRUE(p2().isTextureDrawn());
  EXPECT_TRUE(pic("imgTool6Line")->isVisible());
  uint64_t copies = p2().paintCanvas()->visitCount();
  tipTo(6, {200, 800});  // paints where no point lies
  tipTo(6, {210, 800});
  EXPECT_EQ(p2().icon(6)->getTag(), -1);
  EXPECT_GT(p2().paintCanvas()->visitCount(), copies);
  for (float y : {607.0f, 580.0f, 607.0f, 580.0f})  // back and forth over two points
    tipTo(6, {399, y});
  EXPECT_EQ(p2().icon(6)->getTag(), 1);
  uint64_t stamps = p2().paintCanvas()->visitCount();
  tipTo(6, {429, 580});  // a quick stroke of 30 points: a stamp for each
  EXPECT_EQ(p2().paintCanvas()->visitCount() - stamps, 30u);
  up({0, 0});
  frames(1);

  uint64_t before = p2().paintCanvas()->visitCount();
  pick(6);  // a second pick does not copy the body again: what was erased stays erased
  EXPECT_EQ(p2().paintCanvas()->visitCount(), before);
  tipTo(6, {399, 560});
  for (float y = 560; y >= 370; y -= 5) tipTo(6, {399, y});
  EXPECT_EQ(p2().selectedTool(), -1);
  EXPECT_EQ(p2().icon(6)->getTag(), -1);
  EXPECT_EQ(p2().checkPoints(), start);
  EXPECT_FALSE(p2().isTextureDrawn());
}

TEST_F(Phase2Test, TheWipeNeedsFiftyOneMovesInsideTheCut) {
  reach(8);
  Sprite* cut = pic("imgTool1Line3");
  pick(8);
  EXPECT_FLOAT_EQ(p2().icon(8)->getScaleX(), 1);  // its icon stays on the panel
  for (int i = 0; i < 20; ++i) tipTo(8, {100 + (i % 2) * 4.0f, 900});  // outside: nothing
  EXPECT_EQ(cut->getOpacity(), 255);
  for (int i = 0; i < 50; ++i) tipTo(8, {397 + (i % 2 ? 6.0f : -6.0f), 497});
  EXPECT_EQ(cut->getOpacity(), 5);
  EXPECT_EQ(p2().selectedTool(), 8);
  tipTo(8, {397, 497});
  EXPECT_EQ(p2().selectedTool(), -1);
  EXPECT_FALSE(cut->isVisible());
  EXPECT_EQ(cut->getOpacity(), 255);
}

TEST_F(Phase2Test, CoverToolsMoveTheLeftCoverFirstAndWaitForIt) {
  const struct {
    int tool;
    const char* pair;  // the covers' names: pair + "1", pair + "2"
    Vec2 tip;
    float from, to;
    int next;  // the tool on the panel after both stages
  } cases[] = {{10, "boneCover", {397, 497}, 100, 0, 11},
               {12, "heartCover", {394, 487}, 100, 0, 13},
               {20, "heartCover", {394, 487}, 0, 100, -1},  // the bone comes first
               {21, "boneCover", {397, 497}, 0, 100, 22}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    reach(c.tool);
    pick(c.tool);
    tipTo(c.tool, c.tip);
    EXPECT_EQ(p2().selectedTool(), -1);
    seconds(0.8);
    EXPECT_FLOAT_EQ(cover(c.pair, 2)->getPercentage(), c.to);
    EXPECT_FLOAT_EQ(cover(c.pair, 1)->getPercentage(), c.from);
    seconds(0.2);
    ASSERT_FLOAT_EQ(p2().icon(c.tool)->getScaleX(), 1);  // back for the second stage
    pick(c.tool);
    tipTo(c.tool, c.tip);
    seconds(1);
    EXPECT_FLOAT_EQ(cover(c.pair, 1)->getPercentage(), c.to);
    up({0, 0});
    seconds(3);
    EXPECT_EQ(p2().currentTool(), c.next);
    if (c.next == -1) {
      phase2plan::Plan plan(p2());
      double next = plan.placeBone(now() + 0.05);
      play(plan.events());
      until(next);
    }
  }
}

}  // namespace
}  // namespace phase2test
