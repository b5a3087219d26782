// The stomach operation as built: the screen classes, the hint layers, the panel with only its
// first tool in, the insect popup closed by scale while its insects walk, the one-second wait.
#include "phase3_fixture.h"

namespace phase3test {
namespace {

// The layer is squashed to 0.8 of its height, so a picture meant to fill the screen is stretched
// by 1.25 to undo it: 0.8 × 1.25 = 1.
TEST_F(Phase3Test, OnTheTallClassIsMovedDownSquashedAndStretchesItsFullScreenPictures) {
  EXPECT_EQ(sceneName(), "Phase3");
  EXPECT_FLOAT_EQ(p3().offsetY(), 130);
  EXPECT_FLOAT_EQ(p3().getPositionY(), -130);
  EXPECT_FLOAT_EQ(p3().getScaleY(), 0.8f);
  EXPECT_FLOAT_EQ(p3().getScaleX(), 1.0f);
  for (const char* m : {"imgBackground", "imgWhiteFlash"}) {
    EXPECT_FLOAT_EQ(pic(m)->getScaleY(), 1.25f) << m;
    EXPECT_EQ(pic(m)->getPosition(), Vec2(384, 707)) << m;
  }
  EXPECT_EQ(pic("imgWhiteFlash")->getOpacity(), 0);
  EXPECT_EQ(pic("imgLevelButton")->getPosition(), Vec2(70, 1214));
  // The button has to stay above the popup, because a player may leave through it while the
  // insects are on show.
  EXPECT_GT(pic("imgLevelButton")->getLocalZOrder(), pic("imgInsectPopup")->getLocalZOrder());
  int hints = 0;
  for (const auto& child : p3().getChildren())
    if (dynamic_cast<HintAnimation*>(child.get())) {
      ++hints;
      EXPECT_EQ(child->getLocalZOrder(), operation::OperationScene::kRingLayerZ);
    }
  EXPECT_EQ(hints, 50);
}

TEST_F(Phase3Test, OnOtherScreensHasNoOffsetAndStretchesNothing) {
  isIphone5 = false;
  // The layout is fixed when the scene is built, so the flag is cleared first and a new scene is
  // run; p3() then means that one.
  runScene(Phase3::createScene());
  EXPECT_FLOAT_EQ(p3().offsetY(), 0);
  EXPECT_FLOAT_EQ(p3().getPositionY(), 0);
  EXPECT_FLOAT_EQ(p3().getScaleY(), 1.0f);
  for (const char* m : {"imgBackground", "imgWhiteFlash"})
    EXPECT_FLOAT_EQ(pic(m)->getScaleY(), 1.0f) << m;
  EXPECT_EQ(pic("imgBackground")->getPosition(), Vec2(384, 512));
}

TEST_F(Phase3Test, OnlyTheFirstToolIsInThePanelAndTheTrayCarriesBottleAndSpoon) {
  ASSERT_EQ(p3().toolCount(), 12);
  EXPECT_EQ(p3().icon(0)->getPosition(), Vec2(384, 241));
  // These wait 600 points to the right of the first tool's place, 984 against 384. The tray, index
  // 11, has a waiting place of its own and is checked apart.
  for (int i = 1; i < 11; ++i) EXPECT_EQ(p3().icon(i)->getPosition(), Vec2(984, 241)) << i;
  EXPECT_EQ(p3().icon(11)->getPosition(), Vec2(1012, 223));
  EXPECT_EQ(p3().icon(11)->getFileName(), "Ph3_Tool_12.png");
  // As a child of the tray the bottle slides in with it, and its position counts from the tray's
  // corner, as the plan of play reckons it.
  EXPECT_EQ(pic("imgBottle")->getParent(), p3().icon(11));
  EXPECT_EQ(pic("imgTool12Fill")->getParent(), pic("imgTool12Use"));
  EXPECT_EQ(pic("imgTool12Fill")->getOpacity(), 0);
  EXPECT_FLOAT_EQ(pic("imgTool12Fill")->getScaleX(), 0.8f);
  for (const char* m : {"imgTool1Effect", "imgThermometer", "imgTool3Effect", "imgStomach",
                        "imgGermPlate", "imgTool6Target"})
    EXPECT_FALSE(pic(m)->isVisible()) << m;
  EXPECT_EQ(pic("imgDust")->getOpacity(), 0);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(pic("imgStomachGerms", i)->isVisible()) << i;
  EXPECT_EQ(p3().germInHand(), -1);
  // 0 is the untouched bottle; it becomes 1 in the hand and 2 once poured.
  EXPECT_EQ(p3().bottle(), 0);
}

TEST_F(Phase3Test, ThePopupStartsClosedByScaleWhileItsInsectsAlreadyWalk) {
  Sprite* popup = pic("imgInsectPopup");
  EXPECT_FALSE(p3().isInsectPopupOpen());
  EXPECT_TRUE(popup->isVisible());
  // Only the scale tells closed from open here, since the popup counts as visible in both states.
  EXPECT_EQ(popup->getScaleX(), 0);
  EXPECT_EQ(popup->getLocalZOrder(), 80);
  // Insect 0 walks without a pause: its second frame is back 0.5 s after each round starts.
  seconds(0.5 + 1.0 / 60);
  EXPECT_EQ(pic("imgInsects", 0)->getFileName(), "InsectPopup_Insect11.png");
  EXPECT_EQ(pic("imgInsects", 10)->getFileName(), "InsectPopup_Insect21.png");
  // A second in, insect 0 starts its next round at once; insect 10 rests 2 s first.
  seconds(0.5);
  EXPECT_EQ(pic("imgInsects", 0)->getFileName(), "InsectPopup_Insect1.png");
  EXPECT_EQ(pic("imgInsects", 10)->getFileName(), "InsectPopup_Insect21.png");
  // About 2.9 s in: insect 10's round is 1 s of walking and 2 s of rest, so its first frame is not
  // due until 3.0 s.
  seconds(1.9);
  EXPECT_EQ(pic("imgInsects", 10)->getFileName(), "InsectPopup_Insect21.png");
  seconds(0.2);
  EXPECT_EQ(pic("imgInsects", 10)->getFileName(), "InsectPopup_Insect2.png");
  p3().openInsectPopup();
  EXPECT_TRUE(p3().isInsectPopupOpen());
  EXPECT_EQ(popup->getScaleX(), 1);
  EXPECT_EQ(popup->getScaleY(), 1);
}

TEST_F(Phase3Test, TouchesInTheFirstSecondPickNothing) {
  seconds(0.9);
  pickCurrent();
  EXPECT_EQ(p3().selectedTool(), -1);
  // The ignored touch is lifted so that the next pick is a fresh press.
  up(plan().icon());
  until(1.1);
  pickCurrent();
  EXPECT_EQ(p3().selectedTool(), 0);
  ASSERT_NE(p3().hitArea(), nullptr);
  // The hit area is an unseen sprite apart from the tool's picture, one layer above it.
  EXPECT_EQ(p3().hitArea()->getLocalZOrder(), 51);
  EXPECT_FALSE(p3().hitArea()->isVisible());
  EXPECT_EQ(p3().toolInHand()->getLocalZOrder(), 50);
  EXPECT_EQ(p3().icon(0)->getScaleX(), 0);
}

}  // namespace
}  // namespace phase3test
