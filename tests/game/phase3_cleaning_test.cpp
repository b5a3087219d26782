// The stomach operation's cleaning and medicine: the shower's count kept in its icon, the
// sucker's feedback once per ball, the drops one spot per pick, the dust's trace, the insect
// popup that takes nothing but insects, the bottle taken again, and the final picture.
#include "phase3_fixture.h"

namespace phase3test {
namespace {

using namespace phase3plan;

// A move of the tip here counts for both the shower and the puff; kOutside lies clear of the belly
// and also serves as a place to lift the finger.
constexpr Vec2 kInBelly{450, 540};
constexpr Vec2 kOutside{100, 900};

TEST_F(Phase3Test, TheShowerCountsFiftyTwoMovesInsideAcrossLeavesAndReleases) {
  // The germs are a stage without an icon, so from tool 4 on a tool's stage number is one above
  // its own.
  playStages(0, kGerms);
  ASSERT_EQ(p3().currentTool(), 4);
  pickCurrent();
  for (int i = 0; i < 20; ++i) tipTo(4, kInBelly + Vec2(i % 2, 0));
  tipTo(4, kOutside);  // outside: not counted
  up(kOutside);
  EXPECT_EQ(p3().icon(4)->getTag(), 19) << "20 moves, counted from the unset -1";
  pickCurrent();
  // The count goes by moves, not distance, so repeating one point is enough. The tag goes from 19
  // to 50 here, and the 52nd move completes the tool.
  for (int i = 0; i < 31; ++i) tipTo(4, kInBelly);
  EXPECT_EQ(p3().selectedTool(), 4) << "51 moves are not yet enough";
  tipTo(4, kInBelly);
  EXPECT_EQ(p3().selectedTool(), -1);
  EXPECT_EQ(p3().icon(4)->getTag(), -1);
  EXPECT_TRUE(pic("imgTool6Target")->isVisible());
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(pic("imgYellowDirt", k)->isVisible());
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(pic("imgRedDirt", k)->isVisible());
  frames(1);
  EXPECT_EQ(pic("imgWhiteFlash")->getOpacity(), 255);
}

TEST_F(Phase3Test, TheSuckerGivesItsFeedbackOncePerBall) {
  playStages(0, kTweezers);
  pickCurrent();
  // Taken as a base because the sound count runs from the start of the scene and earlier stages
  // may have added to it.
  const int before = effects("PARTICLE 1.mp3");
  // The first pass sets the ball's tag to 10 at once, and the tag keeps the next two from counting
  // while the ball is still going.
  for (int pass = 0; pass < 3; ++pass) tipTo(6, pic("imgYellowDirt", 0)->getPosition());
  EXPECT_EQ(effects("PARTICLE 1.mp3"), before + 1);
  EXPECT_EQ(pic("imgYellowDirt", 0)->getTag(), 10);
  seconds(0.4);
  tipTo(6, pic("imgYellowDirt", 0)->getPosition());
  EXPECT_EQ(effects("PARTICLE 1.mp3"), before + 1) << "a removed ball passed over again";
  for (int k = 1; k < 4; ++k) tipTo(6, pic("imgYellowDirt", k)->getPosition());
  // One burst for each of the four balls; the completion adds none of its own.
  EXPECT_EQ(effects("PARTICLE 1.mp3"), before + 4);
  EXPECT_EQ(p3().selectedTool(), -1);
  EXPECT_EQ(p3().currentTool(), 7);
}

TEST_F(Phase3Test, TheDropsArePickedOncePerSpotAndATreatedSpotNeverCountsAgain) {
  playStages(0, kSucker);
  for (int k = 0; k < 3; ++k) {
    // One pick treats one spot and then drops the selection, so three spots take three picks. From
    // the second on, the spot treated before is passed first and must not use up the pick.
    pickCurrent();
    ASSERT_EQ(p3().selectedTool(), 7) << "pick " << k;
    if (k > 0) tipTo(7, pic("imgRedDirt", k - 1)->getPosition());  // treated already
    EXPECT_EQ(p3().selectedTool(), 7);
    tipTo(7, pic("imgRedDirt", k)->getPosition());
    EXPECT_EQ(p3().selectedTool(), -1);
    EXPECT_EQ(pic("imgRedDirt", k)->getTag(), 10);
    up(kOutside);
    EXPECT_EQ(p3().icon(7)->getScaleX(), 0) << "back only when the drops are done";
    // Time for the icon to return for the next pick or, after the third spot, for tool 8 to
    // arrive.
    seconds(1.6);
  }
  EXPECT_EQ(p3().currentTool(), 8);
}

TEST_F(Phase3Test, ThePuffSwapsItsPictureAtOneFiftyAndLeavesATraceOfDust) {
  playStages(0, kPowder);
  Sprite* dust = pic("imgDust");
  EXPECT_EQ(dust->getOpacity(), 255);
  pickCurrent();
  // Each move takes 5 off the opacity: 255 - 21 * 5 = 150, and the 29 moves further down bring it
  // to 150 - 29 * 5 = 5, where the tool completes without reaching 0.
  for (int i = 0; i < 21; ++i) tipTo(9, kInBelly);
  EXPECT_EQ(dust->getOpacity(), 150);
  frames(8);
  EXPECT_EQ(p3().toolInHand()->getFileName(), "Ph3_ToolUse_101.png");
  for (int i = 0; i < 29; ++i) tipTo(9, kInBelly);
  EXPECT_EQ(dust->getOpacity(), 5);
  EXPECT_EQ(p3().selectedTool(), -1);
  EXPECT_EQ(p3().toolInHand(), nullptr);
}

TEST_F(Phase3Test, WhileTheInsectPopupIsOpenTouchesOnlySquashInsects) {
  playStages(0, kMagnifier);
  ASSERT_TRUE(p3().isInsectPopupOpen());
  EXPECT_EQ(p3().currentTool(), 11);
  phase3plan::Plan where = plan();
  // Without this wait the tap on the tray could miss it, and the test would pass without proving
  // the popup blocks it.
  seconds(1.6);  // the tray is in
  Sprite* popup = pic("imgInsectPopup");
  tapAt(where.bottle());
  tapAt(where.tray());
  EXPECT_EQ(p3().bottle(), 0);
  EXPECT_EQ(p3().selectedTool(), -1);
  tapAt(where.insect(3));
  // The popup's tag counts the squashed insects from -1: the first gives 0, a repeat adds nothing,
  // and the eleventh gives 10.
  EXPECT_EQ(popup->getTag(), 0);
  tapAt(where.insect(3));  // already fading
  EXPECT_EQ(popup->getTag(), 0);
  for (int i = 0; i < 11; ++i)
    if (i != 3) tapAt(where.insect(i));
  EXPECT_EQ(popup->getTag(), 10);
  // The last squash only starts the closing; the popup counts as open until its pictures have
  // shrunk away.
  EXPECT_TRUE(p3().isInsectPopupOpen());
  seconds(1.05);
  EXPECT_FALSE(p3().isInsectPopupOpen());
  EXPECT_EQ(popup->getScaleX(), 0);
  EXPECT_EQ(pic("imgStomach")->getScaleX(), 0);
}

TEST_F(Phase3Test, TheBottleTakenAgainAndPutDownUnpouredLocksTheSpoonAgain) {
  playStages(0, kBottle);
  phase3plan::Plan where = plan();
  // bottle() is 0 while it stands unpoured, 1 in the hand and 2 once poured; the spoon can be
  // taken only at 2.
  ASSERT_EQ(p3().bottle(), 2);
  EXPECT_GT(pic("imgTool12Fill")->getOpacity(), 250);
  down(where.bottle());
  EXPECT_EQ(p3().bottle(), 1);
  EXPECT_EQ(pic("imgBottle")->getScaleX(), 0);
  // Let go away from the pouring place, so the state falls from 1 to 0 and not back to 2: taking
  // the bottle again gives up the earlier pouring.
  move({600, 600});
  up({600, 600});
  EXPECT_EQ(p3().bottle(), 0);
  EXPECT_EQ(pic("imgBottle")->getScaleX(), 1);
  EXPECT_EQ(p3().toolInHand(), nullptr);
  EXPECT_EQ(ringsShown(), 0);
  down(where.tray());
  EXPECT_EQ(p3().selectedTool(), -1) << "no medicine in the spoon";
  up(where.tray());
  playStages(kBottle, kBottle, now());
  down(where.tray());
  EXPECT_EQ(p3().selectedTool(), 11);
  EXPECT_FALSE(pic("imgTool12Use")->isVisible());
  EXPECT_EQ(p3().icon(11)->getScaleX(), 1) << "the tray stays in the panel";
  // Unlike the bottle, a spoon put down unused loses nothing: its picture returns to the tray and
  // the medicine still counts as poured.
  up(where.tray());
  EXPECT_TRUE(pic("imgTool12Use")->isVisible());
  EXPECT_EQ(p3().bottle(), 2);
}

TEST_F(Phase3Test, TheFinalPictureIsStretchedOnYAndTheGateStaysClosedUntilTheFade) {
  playStages(0, kBottle);
  phase3plan::Plan last = plan();
  // Only the touches are played, without the wait for the stage's end, so the final picture can be
  // looked at before the scene changes.
  last.stage(kSpoon, now());
  play(last.events());
  seconds(2.0);
  engine::Node* bg = p3().getChildByTag(1234);
  ASSERT_NE(bg, nullptr);
  EXPECT_FLOAT_EQ(bg->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(bg->getScaleY(), 1.25f);
  EXPECT_EQ(bg->getPosition(), Vec2(384, 707));
  EXPECT_EQ(countPictures("Ph3_Final_boyEB.png"), 1);
  // The gate is checked on every frame, so even a short opening would fail; the loop stops once
  // the scene has changed, as p3() belongs to Phase3.
  for (int f = 0; f < 80 && sceneName() == "Phase3"; ++f) {
    EXPECT_FALSE(p3().touchEnabled());
    frames(1);
  }
  EXPECT_EQ(effects("PARTICLE.mp3"), 0) << "the picture, not the phase burst";
}

}  // namespace
}  // namespace phase3test
