// Phase1's tools where they are easy to get wrong: clamps, exact targets, counters kept on
// tags and opacities, stages read from the covers, the knob, the dirt spots and the bone.
#include "phase1_fixture.h"

namespace phase1test {
namespace {

using engine::Sprite;

// Drives single tools by hand on the virtual clock and checks the exact point, move or moment at
// which each one acts. Every test begins with reach, which plays all the earlier tools, so a break
// in an early tool can fail the tests of later ones. From there pick takes the tool from the
// panel, tipTo moves the finger so that the active area, not the finger, lands on a point, and up
// lets go. Progress is read where the scene keeps it: in icon tags, picture opacities and cover
// percentages.
TEST_F(Phase1Test, Tool0StopsAtItsCeilingWithItsAreaAbove) {
  reach(0);
  pick(0);
  move({300, 900});
  EXPECT_EQ(p1().toolInHand()->getPosition(), Vec2(300, 734 - off()));
  // The area hangs on the stopped picture, not on the finger: 10 to the left and 150 above it, so
  // 734 + 150 = 884, less the offset.
  EXPECT_EQ(p1().hitArea()->getPosition(), Vec2(290, 884 - off()));
}

TEST_F(Phase1Test, TheKnobTurnsThreeTimesOnceTheCuffIsSetDown) {
  reach(2);
  Sprite* cuff = pic("imgPlacedTool2");
  down({416, 167});  // where the knob's marker will be: nothing is there yet
  up({416, 167});
  EXPECT_EQ(cuff->getOpacity(), 255);
  EXPECT_TRUE(p1().touchEnabled());

  pick(2);
  tipTo(2, {153, 230});
  up({153, 130});
  ASSERT_TRUE(cuff->isVisible());
  ASSERT_NE(p1().marker(0), nullptr);
  EXPECT_EQ(p1().marker(0)->getPosition(), Vec2(416, 167));
  EXPECT_FLOAT_EQ(p1().icon(2)->getScaleX(), 0);

  for (int turn = 1; turn <= 3; ++turn) {
    down({416, 167});
    up({416, 167});
    down({416, 167});  // within the second of the turn: not received
    up({416, 167});
    // The cuff's opacity is the counter of turns: 254, 253, 252. The second touch of each round
    // leaves no trace in it.
    EXPECT_EQ(cuff->getOpacity(), 255 - turn);
    // Waits out the turn before the next one. There is no wait after the third, so the times below
    // run from that turn: 0.6, then 1.2, then 1.35 s.
    if (turn < 3) seconds(1.1);
  }
  EXPECT_EQ(p1().marker(0), nullptr);
  seconds(0.6);
  EXPECT_FALSE(cuff->isVisible());
  EXPECT_FLOAT_EQ(cuff->getChildByTag(111)->getRotation(), 135);
  seconds(0.6);
  EXPECT_NE(p1().icon(3)->getPosition(), p1().home(3));
  seconds(0.15);
  EXPECT_EQ(p1().icon(3)->getPosition(), p1().home(3));  // 1.3 s after the third turn
}

TEST_F(Phase1Test, Tool4MustReachItsSmallSquare) {
  reach(4);
  pick(4);
  // Passes the height of the hit at y 397 but stays 14 to the right of it, so the width of the
  // square alone keeps the tool out.
  for (float y = 350; y <= 450; y += 5) tipTo(4, {420, y});  // just beside it
  EXPECT_EQ(p1().selectedTool(), 4);
  EXPECT_TRUE(pic("imgTool4Hand")->isVisible());
  up({0, 0});
  EXPECT_FALSE(pic("imgTool4Hand")->isVisible());
  pick(4);
  tipTo(4, {406, 397});
  EXPECT_EQ(p1().toolInHand(), nullptr);
  EXPECT_TRUE(pic("imgTool4Blood")->isVisible());
  EXPECT_FALSE(p1().touchEnabled());
  seconds(0.5);
  EXPECT_EQ(named<engine::Sprite>("imgMeterReading")->getFileName(), "Ph1_MeterReading_145.png");
  seconds(1.0);
  EXPECT_FALSE(pic("imgTool4Hand")->isVisible());
  EXPECT_EQ(p1().selectedTool(), -1);
}

TEST_F(Phase1Test, Tool8WipesInFiftyOneCountedMoves) {
  reach(8);
  Sprite* blood = pic("imgTool1Line3");
  const Vec2 cut = blood->getPosition();
  pick(8);
  EXPECT_FLOAT_EQ(p1().icon(8)->getScaleX(), 1);  // its icon stays on the panel
  // Ten moves 100 to the side of the blood must not count. The step up and down by one makes each
  // a real move.
  for (int i = 0; i < 10; ++i) tipTo(8, cut + Vec2(100, i % 2 ? 1.f : -1.f));
  EXPECT_EQ(blood->getOpacity(), 255);
  // Each counted move takes 5 off the opacity: 255 - 50 * 5 = 5. The next one ends the wipe.
  for (int i = 0; i < 50; ++i) tipTo(8, cut + Vec2(0, i % 2 ? 1.f : -1.f));
  EXPECT_EQ(blood->getOpacity(), 5);
  up({0, 0});
  pick(8);
  EXPECT_EQ(blood->getOpacity(), 5);  // kept across the release
  tipTo(8, cut);
  EXPECT_FALSE(blood->isVisible());
  // Hidden but back at full opacity, ready to be shown again when the chest closes after tool 17.
  EXPECT_EQ(blood->getOpacity(), 255);
  EXPECT_EQ(p1().toolInHand(), nullptr);
}

TEST_F(Phase1Test, Tool9OpensTheChestOnlyInsideItsSquare) {
  reach(9);
  const Vec2 chest(397, 497 - off());
  pick(9);
  // The edge lies between 29 and 31 from the middle, so these two points pin it from both sides.
  tipTo(9, chest + Vec2(31, 0));
  EXPECT_FALSE(pic("imgSpreader")->isVisible());
  tipTo(9, chest + Vec2(29, 0));
  EXPECT_TRUE(pic("imgSpreader")->isVisible());
  seconds(1.1);
  EXPECT_TRUE(named<engine::ProgressTimer>("heartCover2")->isVisible());
  EXPECT_TRUE(pic("imgHeartBone2")->isVisible());
}

TEST_F(Phase1Test, CoverToolsReadTheirStageFromTheCovers) {
  reach(10);
  const Vec2 chest(397, 497 - off());
  // One whole visit of a tool: pick, touch, let go, and a second for the cover to move. Both
  // visits of tool 10 use the same point, so nothing but the covers can tell the stages apart.
  auto stage = [&](int tool, Vec2 tip) {
    pick(tool);
    tipTo(tool, tip);
    up({0, 0});
    seconds(1.0);
  };
  stage(10, chest);
  EXPECT_FLOAT_EQ(named<engine::ProgressTimer>("boneCover2")->getPercentage(), 0);
  EXPECT_FLOAT_EQ(named<engine::ProgressTimer>("boneCover1")->getPercentage(), 100);
  EXPECT_EQ(p1().currentTool(), 10);  // picked again for the second stage
  stage(10, chest);
  EXPECT_FLOAT_EQ(named<engine::ProgressTimer>("boneCover1")->getPercentage(), 0);
  EXPECT_EQ(p1().currentTool(), 11);

  playTools(11, 11, now() + 3.0);
  stage(12, {360, 480 - off()});  // beside the square that starts at (364, 457 - off)
  EXPECT_FLOAT_EQ(named<engine::ProgressTimer>("heartCover2")->getPercentage(), 100);
  // Just inside the corner, by 2 and 3.
  stage(12, {366, 460 - off()});
  EXPECT_FLOAT_EQ(named<engine::ProgressTimer>("heartCover2")->getPercentage(), 0);
  stage(12, {366, 460 - off()});
  EXPECT_FLOAT_EQ(named<engine::ProgressTimer>("heartCover1")->getPercentage(), 0);
  seconds(0.6);
  EXPECT_TRUE(dirt(1, 1)->isVisible());  // the zoom popup opened 1.5 s after
}

TEST_F(Phase1Test, Tool11NeedsAllNineteenDotsEachCountedOnce) {
  reach(11);
  const auto dots = pics("cutterHints");
  ASSERT_EQ(dots.size(), 19u);
  std::vector<Vec2> path;
  // Taken before the first touch, because a passed dot is moved away and its place could not be
  // read later.
  for (const auto& d : dots) path.push_back(d->getPosition());
  pick(11);
  for (size_t i = 0; i < 18; ++i) {  // a dot counts its neighbours too; the last lies apart
    tipTo(11, path[i]);
    tipTo(11, path[i]);
  }
  tipTo(11, operation::OperationScene::kSentinel);  // where the passed dots were put away
  // The icon's tag counts from -1, so 18 dots leave 17; the double touches and the visit to the
  // put-away dots added nothing.
  EXPECT_EQ(p1().icon(11)->getTag(), 17);
  EXPECT_EQ(p1().selectedTool(), 11);
  up({0, 0});
  EXPECT_TRUE(dots[18]->isVisible());
  EXPECT_EQ(dots[0]->getPosition(), operation::OperationScene::kSentinel);
  pick(11);
  tipTo(11, path[18]);
  EXPECT_EQ(p1().selectedTool(), -1);
  EXPECT_EQ(p1().icon(11)->getTag(), -1);
  seconds(2.6);
  EXPECT_FLOAT_EQ(pic("imgHeartBone2")->getRotation(), 70);
  EXPECT_GT(pic("imgHeartBone2")->getPositionX(), 768);  // carried away
}

TEST_F(Phase1Test, Tool13CannotGoLeftOfItsEdgeAndSpotBFirstLeavesOnlyAsMarker) {
  reach(13);
  pick(13);
  move({50, 600});
  EXPECT_FLOAT_EQ(p1().toolInHand()->getPositionX(), 167);
  EXPECT_FLOAT_EQ(p1().hitArea()->getPositionX(), 167);
  tipTo(13, dirt(1, 2)->getPosition());
  EXPECT_EQ(p1().marker(0), nullptr);  // both markers go, whichever spot is hit
  EXPECT_EQ(p1().marker(1), nullptr);
  // The hit spot is told by its tag, and the next pick shows a marker for the other spot alone.
  EXPECT_EQ(dirt(1, 2)->getTag(), 10);
  seconds(1.8);
  pick(13);
  ASSERT_NE(p1().marker(0), nullptr);
  EXPECT_EQ(p1().marker(1), nullptr);
  tipTo(13, dirt(1, 1)->getPosition());
  EXPECT_EQ(p1().currentTool(), 14);
  seconds(1.55);
  EXPECT_EQ(p1().icon(13)->getPosition(), p1().home(13) - Vec2(0, 600));  // A's 1.0 + 0.5
}

TEST_F(Phase1Test, Tool15FlashesOnEachSpotAndHoldsTouchesFor3Point1Seconds) {
  reach(15);
  pick(15);
  engine::Node* flash = p1().toolInHand()->getChildByTag(8862);
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->getOpacity(), 0);
  tipTo(15, dirt(3, 1)->getPosition());
  EXPECT_EQ(flash->getOpacity(), 255);
  EXPECT_FALSE(p1().touchEnabled());
  // The waits add up to 0.3, 3.05 and 3.15 s, which closes in on the 3.1 s from both sides.
  seconds(0.3);
  EXPECT_EQ(flash->getOpacity(), 0);
  seconds(2.75);
  EXPECT_FALSE(p1().touchEnabled());
  seconds(0.1);
  EXPECT_TRUE(p1().touchEnabled());
}

TEST_F(Phase1Test, TheBoneFallsBackIntoTheHandAndSnapsIntoPlace) {
  reach(16);
  Sprite* bone = pic("imgHeartBone2");
  auto stage = [&](Vec2 tip) {
    pick(16);
    tipTo(16, tip);
    up({0, 0});
  };
  stage({460, 550 - off()});  // inside its 100 x 100 square, outside tool 12's 60 x 60
  // The cover drops to nothing at once and then grows back to 100, so the two checks must stand on
  // either side of the wait.
  EXPECT_FLOAT_EQ(named<engine::ProgressTimer>("heartCover2")->getPercentage(), 0);
  seconds(0.8);
  EXPECT_FLOAT_EQ(named<engine::ProgressTimer>("heartCover2")->getPercentage(), 100);
  seconds(0.3);
  stage({460, 550 - off()});
  seconds(1.7);  // the hand is bringing the bone
  down(bone->getPosition());
  // Still on its way, the bone cannot be taken; 2.2 s after the touch it can.
  EXPECT_EQ(p1().boneDrag(), 0);
  up(bone->getPosition());
  seconds(0.5);
  const Vec2 held(398, 334 - off());
  EXPECT_EQ(bone->getPosition(), held);
  down(held);
  EXPECT_EQ(p1().boneDrag(), 2);
  EXPECT_FLOAT_EQ(bone->getRotation(), 0);
  move({400, 300 - off()});
  up({400, 300 - off()});
  // Let go short of its place, the bone travels back to the hand, and touches stay off until it is
  // there.
  EXPECT_FALSE(p1().touchEnabled());
  seconds(1.05);
  EXPECT_EQ(bone->getPosition(), held);
  EXPECT_FLOAT_EQ(bone->getRotation(), 70);
  EXPECT_TRUE(p1().touchEnabled());
  down(held);
  move({400, 420 - off()});
  move({410, 520 - off()});
  EXPECT_EQ(p1().boneDrag(), 0);
  // It snaps in during the move, before the finger lifts, and to its own place rather than to the
  // finger's (410, 520).
  EXPECT_EQ(bone->getPosition(), Vec2(406, 500 - off()));
  EXPECT_EQ(bone->getLocalZOrder(), 2);
  up({410, 520 - off()});
  down(bone->getPosition());  // in place it cannot be taken again
  EXPECT_EQ(p1().boneDrag(), 0);
  seconds(1.05);
  EXPECT_EQ(p1().icon(17)->getPosition(), p1().home(17));

  // Tool 17 puts the bone covers back, left then right, read from the covers; the chest closes.
  const Vec2 chest(397, 497 - off());
  for (int cover : {2, 1}) {
    pick(17);
    tipTo(17, chest);
    up({0, 0});
    seconds(1.0);
    EXPECT_FLOAT_EQ(
        named<engine::ProgressTimer>("boneCover" + std::to_string(cover))->getPercentage(), 100);
  }
  seconds(0.1);
  EXPECT_TRUE(pic("imgSpreader")->isVisible());  // closing, 1 s after the last cover
  EXPECT_FALSE(pic("imgInnerHeart")->isVisible());
  // The first operation shows its blood again over the closed cut.
  EXPECT_TRUE(pic("imgTool1Line3")->isVisible());
  EXPECT_EQ(pic("imgTool1Line3")->getOpacity(), 255);
}

TEST_F(Phase1Test, ElevenStitchesEachCountOnce) {
  reach(18);
  const auto stitches = pics("Taka");
  pick(18);
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < 5; ++i) tipTo(18, stitches[i]->getPosition());
  // Ten touches on five stitches count five: from -1 the tag comes to 4, and the log has five
  // lines, not ten.
  EXPECT_EQ(p1().icon(18)->getTag(), 4);
  EXPECT_EQ(countLogged("Taka.size()-1===10"), 5);
  for (int i = 5; i < 11; ++i) tipTo(18, stitches[i]->getPosition());
  EXPECT_EQ(p1().selectedTool(), -1);
  EXPECT_EQ(p1().icon(18)->getTag(), -1);
  for (const auto& s : stitches) EXPECT_TRUE(s->isVisible());
}

TEST_F(Phase1Test, TheLotionNeedsFiftyMovesOnIt) {
  reach(19);
  Sprite* lotion = pic("imgTakaLotion");
  const Vec2 on = lotion->getPosition();
  pick(19);
  for (int i = 0; i < 10; ++i) tipTo(19, on + Vec2(200, static_cast<float>(i)));
  EXPECT_EQ(lotion->getOpacity(), 0);
  for (int i = 0; i < 49; ++i) tipTo(19, on + Vec2(0, static_cast<float>(i % 2)));
  // 49 moves at 5 each make 245. The fiftieth sets the lotion to the full 255 and ends the step.
  EXPECT_EQ(lotion->getOpacity(), 245);
  EXPECT_EQ(p1().selectedTool(), 19);
  tipTo(19, on);
  EXPECT_EQ(lotion->getOpacity(), 255);
  EXPECT_EQ(p1().selectedTool(), -1);
}

}  // namespace
}  // namespace phase1test
