// Phase2 as it is built: the tall screen class, the panel with only its first tool, the icon
// names of its own list, the closed popup and what the paint texture is given.
#include "phase2_fixture.h"

namespace phase2test {
namespace {

TEST_F(Phase2Test, TheTallClassSquashesAndMovesTheLayerAndStretchesTheBackdrops) {
  EXPECT_FLOAT_EQ(p2().getScaleY(), 0.8f);
  EXPECT_FLOAT_EQ(p2().getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(p2().getPositionY(), -130);
  // The backdrops are stretched against the layer's own squash: 1.25 * 0.8 = 1 gives the
  // background its full height again, while the popup's 1.5 * 0.8 comes to 1.2.
  EXPECT_FLOAT_EQ(pic("imgBackground")->getScaleY(), 1.25f);
  EXPECT_FLOAT_EQ(pic("imgZoomBG")->getScaleY(), 1.5f);
  EXPECT_EQ(pic("imgBackground")->getPosition(), Vec2(384, 512 + 195));
  EXPECT_EQ(pic("imgLevelButton")->getPosition(), Vec2(70, 1024 - 70 + 260));
}

TEST_F(Phase2Test, OtherScreensHaveNoOffsetAndNothingStretched) {
  // The flag is read while the layer is built, so it is changed only around create(). It goes back
  // before the first assertion, because a failing ASSERT returns at once and would leave it false
  // for later tests.
  isIphone5 = false;
  auto flat = Phase2::create();
  isIphone5 = true;
  ASSERT_NE(flat, nullptr);
  EXPECT_FLOAT_EQ(flat->offsetY(), 0);
  EXPECT_FLOAT_EQ(flat->getScaleY(), 1.0f);
  EXPECT_FLOAT_EQ(flat->getPositionY(), 0);
  EXPECT_FLOAT_EQ(playplan::named(*flat, "imgBackground")->getScaleY(), 1.0f);
  EXPECT_FLOAT_EQ(playplan::named(*flat, "imgZoomBG")->getScaleY(), 1.0f);
}

TEST_F(Phase2Test, OnlyTheFirstIconIsOnThePanelAndTheNamesComeFromItsOwnList) {
  ASSERT_EQ(p2().toolCount(), Phase2::kToolCount);
  EXPECT_EQ(p2().icon(0)->getPosition(), p2().home(0));
  // A waiting icon is parked 600 to the right of its home: tool 3, at home at (407, 261), waits at
  // (1007, 261).
  for (int i = 1; i < Phase2::kToolCount; ++i)
    EXPECT_EQ(p2().icon(i)->getPosition(), p2().home(i) + Vec2(600, 0)) << "icon " << i;
  // The samples sit where the list changes series. Tools 13 to 17 run from Ph2_Tool_1 to
  // Ph2_Tool_5, tool 18 breaks in with a Ph1 picture, so 19 carries on with Ph2_Tool_6. Tools 20
  // and 21 share one picture.
  const struct {
    int tool;
    const char* file;
  } names[] = {{0, "Ph1_Tool_0.png"},   {12, "Ph1_Tool_12.png"}, {13, "Ph2_Tool_1.png"},
               {17, "Ph2_Tool_5.png"},  {18, "Ph1_Tool_18.png"}, {19, "Ph2_Tool_6.png"},
               {20, "Ph1_Tool_10.png"}, {21, "Ph1_Tool_10.png"}, {24, "Ph1_Tool_20.png"}};
  for (const auto& n : names) {
    EXPECT_EQ(p2().iconNames()[n.tool], n.file);
    EXPECT_EQ(p2().icon(n.tool)->getFileName(), n.file);
  }
  EXPECT_EQ(p2().home(3), Vec2(407, 261));
  EXPECT_EQ(p2().home(24), Vec2(384, 261));
}

TEST_F(Phase2Test, ThePopupStartsClosedAndOpensWithoutItsClipsAndPatch) {
  for (const char* m :
       {"imgZoomBG", "imgZoomHeart", "imgZoomClip1", "imgZoomClip2", "imgZoomPatch"})
    EXPECT_FALSE(pic(m)->isVisible()) << m;
  p2().openPopup();
  EXPECT_TRUE(pic("imgZoomBG")->isVisible());
  EXPECT_TRUE(pic("imgZoomHeart")->isVisible());
  for (const char* m : {"imgZoomClip1", "imgZoomClip2", "imgZoomPatch"})
    EXPECT_FALSE(pic(m)->isVisible()) << m;
  for (int k = 0; k < Phase2::kPopupStitches; ++k) EXPECT_FALSE(pic("popupTaka", k)->isVisible());
}

TEST_F(Phase2Test, DrawTextureWithAnyOtherToolChangesNothing) {
  // Nothing is played for tool 0; this only waits until touches count.
  reach(0);
  pick(0);
  // Each copy or stamp raises the canvas's visit count, so an equal count afterwards means nothing
  // was drawn.
  uint64_t visits = p2().paintCanvas()->visitCount();
  p2().drawTexture();
  EXPECT_EQ(p2().paintCanvas()->visitCount(), visits);
  EXPECT_FALSE(p2().isTextureDrawn());
  EXPECT_FALSE(pic("imgTool6Line")->isVisible());
}

TEST_F(Phase2Test, APickAndLiftPutsEverythingBackAndNothingElseChanges) {
  reach(1);
  pick(1);
  ASSERT_NE(p2().toolInHand(), nullptr);
  ASSERT_NE(p2().marker(0), nullptr);
  ASSERT_NE(p2().marker(1), nullptr);
  // Lifted before the tool's area has met its first marker, so the pick must be undone and not
  // completed.
  up({100, 100});
  frames(1);
  EXPECT_EQ(p2().toolInHand(), nullptr);
  EXPECT_EQ(p2().hitArea(), nullptr);
  EXPECT_EQ(p2().marker(0), nullptr);
  EXPECT_EQ(p2().marker(1), nullptr);
  EXPECT_FLOAT_EQ(p2().icon(1)->getScaleX(), 1);
  EXPECT_EQ(p2().icon(1)->getPosition(), p2().home(1));
  EXPECT_EQ(p2().selectedTool(), -1);
  // Completing tool 1 shows the meter, so a hidden one proves the lift did not count as use.
  EXPECT_FALSE(pic("imgHeartMeter")->isVisible());
}

TEST_F(Phase2Test, TheLevelButtonWorksWhileAToolIsHeld) {
  reach(0);
  pick(0);
  // A second down with no up between: the tool from the pick is still in the hand.
  down(pic("imgLevelButton")->getPosition());
  seconds(0.5);
  EXPECT_EQ(host.count("showInterstitialAd"), 1);
  EXPECT_TRUE(runUntilScene("LevelScreen", 3));
}

}  // namespace
}  // namespace phase2test
