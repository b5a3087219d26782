// Phase1 as it is built: the panel showing only its first tool, the hidden chest and popup,
// the blinking eyes, the heart without its offset, and the paint texture.
#include "engine/core/director.h"
#include "phase1_fixture.h"

namespace phase1test {
namespace {

// Each later icon waits 600 to the right of its home. Icon 9, whose home is at x = 403, starts at
// 1003, past the right edge of the 768-wide window.
TEST_F(Phase1Test, OnlyTheFirstIconIsInThePanel) {
  ASSERT_EQ(p1().toolCount(), 21);
  EXPECT_EQ(p1().icon(0)->getPosition(), p1().home(0));
  for (int i = 1; i < 21; ++i)
    EXPECT_EQ(p1().icon(i)->getPosition(), p1().home(i) + Vec2(600, 0)) << "icon " << i;
  EXPECT_EQ(p1().home(9), Vec2(403, 259));
  EXPECT_EQ(p1().panel()->getPosition(), Vec2(384, 150 - off()));
  EXPECT_FLOAT_EQ(p1().getScaleY(), 0.8f);  // the tall class; Phase1 keeps the layer in place
  EXPECT_FLOAT_EQ(p1().getPositionY(), 0);
}

TEST_F(Phase1Test, TheChestAndThePopupWaitUnseen) {
  for (const char* name : {"imgProgressBack", "imgHeartMeter", "imgPlacedTool2", "imgTool4Hand",
                           "imgTool6Line", "imgSpreader", "imgChestRed", "imgChestUpper",
                           "imgInnerHeart", "imgHeartBone2", "imgTakaPatto"})
    EXPECT_FALSE(pic(name)->isVisible()) << name;
  // These two are hidden by opacity, not by visibility, because their tools count moves on it:
  // tool 8 wipes the blood down from 255, tool 19 brings the lotion up from 0.
  EXPECT_EQ(pic("imgTool1Line3")->getOpacity(), 0);
  EXPECT_EQ(pic("imgTakaLotion")->getOpacity(), 0);
  EXPECT_EQ(pic("imgInnerHeart")->getPosition(), Vec2(372, 374));
  EXPECT_EQ(pic("imgHand")->getPosition(), Vec2(1211, 110 - off()));
  for (int pair = 1; pair <= 3; ++pair)
    for (int which = 1; which <= 2; ++which) {
      // A failed lookup ends the test here, as the next line reads through the pointer.
      ASSERT_NE(dirt(pair, which), nullptr);
      EXPECT_FALSE(dirt(pair, which)->isVisible());
    }
  EXPECT_EQ(p1().checkPoints().size(), 10u);
  EXPECT_EQ(p1().checkPoints().front(), Vec2(399, 607 - off()));
}

// The times are absolute on the virtual clock. The second blink is due at 1.5 + 4.7 = 6.2 s, so
// 6.25 falls just inside it.
TEST_F(Phase1Test, TheEyesBlinkAfterOneAndAHalfSecondsThenEvery4Point7) {
  engine::Sprite* blink = pic("imgBodyBlink");
  until(1.45);
  EXPECT_FALSE(blink->isVisible());
  until(1.55);
  EXPECT_TRUE(blink->isVisible());
  until(1.75);
  EXPECT_FALSE(blink->isVisible());
  until(6.25);
  EXPECT_TRUE(blink->isVisible());
}

TEST_F(Phase1Test, ThePaintTextureCoversTheWindowAndOnlyPaintingToolsCopyIntoIt) {
  engine::RenderTexture* canvas = p1().paintCanvas();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->getPosition(), Vec2(384, 512));
  EXPECT_EQ(canvas->getLocalZOrder(), 6);
  // With tool 0 there is nothing to play first; this only waits until touches count.
  reach(0);
  pick(0);
  EXPECT_EQ(canvas->visitCount(), 0u);
  EXPECT_FALSE(p1().isTextureDrawn());
}

}  // namespace
}  // namespace phase1test
