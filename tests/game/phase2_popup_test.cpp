// Phase2's repair in the zoom popup: clips one per pick, the sore piece taken and handed over
// by the finger, stitches in any order, and the sealing pen's long gate.
#include <set>
#include <string>

#include "phase2_fixture.h"

namespace phase2test {
namespace {

TEST_F(Phase2Test, ClipsArePlacedOnePerPickAndTheSecondCompletes) {
  reach(14);
  ASSERT_TRUE(pic("imgZoomHeart")->isVisible());
  Sprite* clip1 = pic("imgZoomClip1");
  Sprite* clip2 = pic("imgZoomClip2");
  pick(14);
  ASSERT_NE(p2().marker(0), nullptr);
  ASSERT_NE(p2().marker(1), nullptr);
  tipTo(14, clip2->getPosition());
  EXPECT_TRUE(clip2->isVisible());
  EXPECT_EQ(p2().selectedTool(), -1);
  EXPECT_FLOAT_EQ(p2().icon(14)->getScaleX(), 1);
  up({0, 0});
  frames(1);

  pick(14);  // one marker only, at the clip still missing
  EXPECT_NE(p2().marker(0), nullptr);
  EXPECT_EQ(p2().marker(1), nullptr);
  const int bursts = effects("PARTICLE 1.mp3");  // none for the first clip
  tipTo(14, clip2->getPosition());               // already there: nothing
  EXPECT_EQ(p2().selectedTool(), 14);
  tipTo(14, clip1->getPosition());
  EXPECT_TRUE(clip1->isVisible());
  EXPECT_EQ(effects("PARTICLE 1.mp3"), bursts + 1);
  seconds(1.6);
  EXPECT_EQ(p2().currentTool(), 15);
}

TEST_F(Phase2Test, TheSorePieceIsHandedOverByTheFingerAndAnEarlyLiftPutsItBack) {
  reach(16);
  Sprite* heartPic = pic("imgZoomHeart");
  Sprite* hand = pic("imgHand");
  pick(16);
  tipTo(16, {325, 791});
  EXPECT_EQ(heartPic->getTag(), 10);
  EXPECT_EQ(heartPic->getFileName(), "Ph2_ZoomHeart2.png");
  EXPECT_EQ(p2().marker(0)->getPosition(), Vec2(393, 257));
  up({425, 671});
  seconds(0.15);
  EXPECT_EQ(heartPic->getTag(), -1);
  EXPECT_EQ(heartPic->getFileName(), "Ph2_ZoomHeart1.png");
  EXPECT_EQ(hand->getPosition(), Vec2(1211, 120));
  EXPECT_FLOAT_EQ(p2().icon(16)->getScaleX(), 1);

  pick(16);  // starts again with the take
  EXPECT_EQ(p2().marker(0)->getPosition(), Vec2(325, 791));
  tipTo(16, {325, 791});
  tipTo(16, {393, 257});  // the tip is there, the finger 100 to the right: not yet
  EXPECT_EQ(heartPic->getTag(), 10);
  move({393 + 49, 257 - 49});
  EXPECT_EQ(heartPic->getTag(), 20);
  EXPECT_EQ(p2().selectedTool(), -1);
  EXPECT_FALSE(p2().touchEnabled());
  up({442, 208});
  seconds(1);
  EXPECT_EQ(heartPic->getFileName(), "Ph2_ZoomHeart2.png");  // it stays taken out
  EXPECT_EQ(p2().currentTool(), 17);
}

TEST_F(Phase2Test, PopupStitchesGoInAnyOrderAndCountOnce) {
  reach(18);
  pick(18);
  for (int k = 0; k < Phase2::kPopupStitches; ++k) ASSERT_NE(p2().marker(k), nullptr);
  tipTo(18, pic("popupTaka", 2)->getPosition());
  EXPECT_TRUE(pic("popupTaka", 2)->isVisible());
  EXPECT_EQ(p2().marker(2), nullptr);
  EXPECT_EQ(p2().icon(18)->getTag(), 0);
  up({0, 0});
  frames(1);

  pick(18);  // a marker for each stitch still missing
  EXPECT_EQ(p2().marker(2), nullptr);
  EXPECT_NE(p2().marker(3), nullptr);
  tipTo(18, pic("popupTaka", 2)->getPosition());
  EXPECT_EQ(p2().icon(18)->getTag(), 0);
  for (int k : {3, 0, 1}) tipTo(18, pic("popupTaka", k)->getPosition());
  EXPECT_EQ(p2().selectedTool(), -1);
  EXPECT_EQ(p2().icon(18)->getTag(), -1);
  for (int k = 0; k < Phase2::kPopupStitches; ++k) EXPECT_TRUE(pic("popupTaka", k)->isVisible());
}

TEST_F(Phase2Test, TheSealingPenShutsTouchesForThreeSecondsAndFlickersUntilItGoes) {
  reach(15);
  pick(15);
  tipTo(15, {325, 791});
  ASSERT_EQ(p2().selectedTool(), -1);
  std::weak_ptr<engine::Node> penRef;
  Sprite* pen = nullptr;
  for (const auto& c : p2().getChildren())
    if (auto* s = dynamic_cast<Sprite*>(c.get());
        s && s->isFlippedX() && s->getLocalZOrder() == 50) {
      pen = s;
      penRef = c;
    }
  ASSERT_NE(pen, nullptr);
  std::set<std::string> shown;
  for (int f = 0; f < 30; ++f) {
    frames(1);
    shown.insert(pen->getFileName());
  }
  EXPECT_EQ(shown.size(), 2u);
  seconds(1.45);
  EXPECT_FALSE(penRef.expired());
  seconds(0.3);
  EXPECT_TRUE(penRef.expired());  // 2.1 s: the sweeps are done
  seconds(0.6);
  EXPECT_FALSE(p2().touchEnabled());
  seconds(0.2);
  EXPECT_TRUE(p2().touchEnabled());
}

TEST_F(Phase2Test, ThePopupClosesAfterTheDropWithItsRepairsKeptForNextTime) {
  reach(20);
  for (const char* m : {"imgZoomBG", "imgZoomHeart", "imgZoomPatch"})
    EXPECT_FALSE(pic(m)->isVisible()) << m;
  EXPECT_EQ(pic("imgZoomHeart")->getFileName(), "Ph2_ZoomHeart2.png");
  EXPECT_EQ(p2().getChildByTag(12345), nullptr);  // the bottle went with the dropper
  p2().openPopup();
  EXPECT_FALSE(pic("imgZoomClip1")->isVisible());  // the patch took the clips away
}

}  // namespace
}  // namespace phase2test
