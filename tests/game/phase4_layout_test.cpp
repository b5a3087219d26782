// The leg operation as built: the layer moved down, the hint layers, the pictures of the
// layout, the popup closed by scale, the unseen closing of the wound, and drawTexture's guard.
#include "engine/scene/render_texture.h"
#include "phase4_fixture.h"

namespace phase4test {
namespace {

// Checks the scene's starting state and what happens to it before any tool has done its work. Each
// test gets its own newly built scene and moves the virtual clock itself, so the order of waits
// and touches is part of what is tested. Pictures are looked up by the names the scene keeps them
// under, and their position, scale, file and visibility are compared with the layout's numbers.
TEST_F(Phase4Test, IsBuiltMovedDownWithFiftyHintLayersAndOnlyTheFirstToolInThePanel) {
  EXPECT_EQ(sceneName(), "Phase4");
  EXPECT_FLOAT_EQ(p4().getPositionY(), -130);
  EXPECT_FLOAT_EQ(p4().getScaleY(), 0.8f);
  int hints = 0;
  for (const auto& child : p4().getChildren())
    if (dynamic_cast<HintAnimation*>(child.get())) {
      ++hints;
      EXPECT_EQ(child->getLocalZOrder(), operation::OperationScene::kRingLayerZ);
    }
  EXPECT_EQ(hints, 50);
  EXPECT_EQ(pic("imgBackground")->getPosition(), Vec2(384, 707));
  // This undoes the layer's squash: 0.8 * 1.25 = 1, so the background keeps its full height.
  EXPECT_FLOAT_EQ(pic("imgBackground")->getScaleY(), 1.25f);
  EXPECT_EQ(pic("imgLevelButton")->getPosition(), Vec2(70, 1214));
  EXPECT_EQ(pic("imgPopupBg")->getPosition(), Vec2(384, 707));
  ASSERT_EQ(p4().toolCount(), 8);
  EXPECT_EQ(p4().icon(0)->getPosition(), Vec2(384, 241));
  // The other icons wait 600 points to the right of the panel's home: 384 + 600 = 984.
  for (int i = 1; i < 8; ++i) EXPECT_EQ(p4().icon(i)->getPosition(), Vec2(984, 241)) << i;
  EXPECT_EQ(p4().checkPoints().size(), 8u);
  ASSERT_NE(p4().paintCanvas(), nullptr);
  EXPECT_EQ(p4().paintCanvas()->getLocalZOrder(), 6);
  EXPECT_TRUE(pic("imgTool4Right")->isFlippedX());
  EXPECT_FLOAT_EQ(pic("imgTool4Right")->getRotation(), -10);
  for (int i = 0; i < 4; ++i)
    EXPECT_FALSE(pic("imgPata", i)->isVisible()) << "bandage layers start hidden";
  EXPECT_EQ(pic("imgPata", 0)->getFileName(), "Ph4_Tool_8_Pata4.png");
  EXPECT_EQ(pic("imgPata", 3)->getFileName(), "Ph4_Tool_8_Pata1.png");
}

TEST_F(Phase4Test, ThePopupIsClosedByScale) {
  for (const char* m : {"imgPopupBg", "imgBonePopup", "imgBoneInjury"}) {
    // The pictures count as visible even while closed, so only the scale tells whether the popup
    // is open.
    EXPECT_TRUE(pic(m)->isVisible()) << m;
    EXPECT_EQ(pic(m)->getScaleX(), 0) << m;
  }
  for (int k = 0; k < 4; ++k) EXPECT_EQ(pic("imgBoneDirt", k)->getScaleX(), 0);
  p4().openPopup();
  // Read straight after openPopup with no frame between, so the pictures must reach full scale
  // within the call itself.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(pic("imgBoneDirt", k)->getScale(), 1);
  EXPECT_EQ(pic("imgBonePopup")->getScale(), 1);
}

TEST_F(Phase4Test, OneSecondAfterBuildingTheHiddenWoundAlreadyShowsTheNeatCut) {
  Sprite* cut = pic("imgTool3Injury");
  EXPECT_EQ(cut->getFileName(), "Ph4_Tool_3_injury.png");
  seconds(1.0);
  EXPECT_NE(cut->getFileName(), "Ph4_Tool_5_injury.png") << "the closing waits 1 s";
  // The clock is now one frame past 1.5 s, so a change due exactly at 1.5 s has had its frame.
  seconds(0.5 + 1.0 / 60);
  EXPECT_EQ(cut->getFileName(), "Ph4_Tool_5_injury.png");
  // The file has changed while the picture stays hidden, so a player sees nothing of it.
  EXPECT_FALSE(cut->isVisible());
  for (const char* hook : {"imgTool4Left", "imgTool4Right"}) EXPECT_FALSE(pic(hook)->isVisible());
  EXPECT_EQ(pic("imgTool4Left")->getPosition(), Vec2(139, 466));
  EXPECT_EQ(pic("imgTool4Right")->getPosition(), Vec2(329, 473));
}

TEST_F(Phase4Test, TouchesBeforeRegistrationPickNothing) {
  seconds(1.9);
  pickCurrent();
  EXPECT_EQ(p4().selectedTool(), -1);
  // Ends the ignored touch, so that the pick at 2.1 s is a new one and not the old finger still
  // down.
  up(phase4plan::kIcon);
  until(2.1);
  pickCurrent();
  EXPECT_EQ(p4().selectedTool(), 0);
  ASSERT_NE(p4().hitArea(), nullptr);
  EXPECT_EQ(p4().hitArea()->getLocalZOrder(), 51);
  // The hit area exists from the pick on but is never meant to be seen, so its presence is tested
  // apart from its visibility.
  EXPECT_FALSE(p4().hitArea()->isVisible());
}

TEST_F(Phase4Test, DrawTextureDoesNothingUnlessTheScalpelIsHeld) {
  until(2.2);
  engine::RenderTexture* canvas = p4().paintCanvas();
  p4().drawTexture();  // nothing held
  pickCurrent();       // tool 1
  p4().drawTexture();
  // One count covers both calls: neither the empty hand nor the wrong tool may render into the
  // canvas.
  EXPECT_EQ(canvas->visitCount(), 0u);
  EXPECT_FALSE(pic("imgTool3Injury")->isVisible());
  EXPECT_FALSE(p4().isTextureDrawn());
}

}  // namespace
}  // namespace phase4test
