// The stomach operation's examination: tools 1 to 4 put back before their targets, tool 2's far
// working end, the camera's three presses, and the germs carried to the plate and burst there.
#include "phase3_fixture.h"

namespace phase3test {
namespace {

using phase3plan::kFirstTouch;

// One case per tool. For these four tools the stage number is also the tool's index, since the
// germs' stage comes only after the camera.
struct PutBackCase {
  int stage;               // the plan's stage before the tool is picked
  const char* hint;        // its placement picture ("" for none)
  std::vector<int> rings;  // hint layers that show a ring while it is held
};

class Phase3PutBackTest : public Phase3Test, public testing::WithParamInterface<PutBackCase> {};

// The stages before the tool are played first, so it is the current one in the panel; then it is
// let go away from its target. Everything picking it up created must be gone, and the icon must be
// back at full scale on its home.
TEST_P(Phase3PutBackTest, ReleasedBeforeItsTargetTheToolGoesBackAndItsHintsGo) {
  const PutBackCase& c = GetParam();
  if (c.stage > 0)
    playStages(0, c.stage - 1);
  else
    until(kFirstTouch);
  const int tool = p3().currentTool();
  // The second round proves that putting a tool back leaves it current and pickable: `tool` is
  // read once before the loop, and both rounds must select that same index with the same hints.
  for (int round = 0; round < 2; ++round) {
    pickCurrent();
    ASSERT_EQ(p3().selectedTool(), tool);
    if (*c.hint) {
      ASSERT_NE(pic("imgPlaceHint"), nullptr);
      EXPECT_EQ(pic("imgPlaceHint")->getFileName(), c.hint);
    }
    seconds(0.2);
    for (int k : c.rings) EXPECT_TRUE(ringShown(k)) << k;
    move({100, 900});
    up({100, 900});
    EXPECT_EQ(p3().selectedTool(), -1);
    EXPECT_EQ(p3().toolInHand(), nullptr);
    EXPECT_EQ(p3().hitArea(), nullptr);
    EXPECT_EQ(pic("imgPlaceHint"), nullptr);
    EXPECT_EQ(p3().icon(tool)->getScaleX(), 1);
    EXPECT_EQ(p3().icon(tool)->getPosition(), p3().home(tool));
    EXPECT_EQ(ringsShown(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tools, Phase3PutBackTest,
    testing::Values(PutBackCase{phase3plan::kStethoscope, "Ph3_Tool_1_Hint.png", {}},
                    PutBackCase{phase3plan::kThermometer, "", {0}},
                    PutBackCase{phase3plan::kScanner, "Ph3_Tool_3_Hint.png", {}},
                    PutBackCase{phase3plan::kCamera, "Ph3_Tool_4_Hint.png", {0}}),
    [](const testing::TestParamInfo<PutBackCase>& info) {
      // Stage + 1 gives the tool's number only up to the camera (stage 3, Tool4). Beyond the germs
      // it would be one too high: kShower is stage 5 but tool 5.
      return "Tool" + std::to_string(info.param.stage + 1);
    });

TEST_F(Phase3Test, TheThermometerWorksWithItsFarEndNotWithItsPicture) {
  playStages(0, 0);
  pickCurrent();
  move({382, 762});  // the finger, and the picture's anchor, on the mouth
  EXPECT_EQ(p3().selectedTool(), 1);
  // tipTo subtracts the tool's tip offset, so now the working end and not the finger is on the
  // mouth. The move alone applies the tool; no lift is needed.
  tipTo(1, {382, 762});
  EXPECT_EQ(p3().selectedTool(), -1);
  EXPECT_FALSE(p3().touchEnabled());
  EXPECT_TRUE(pic("imgThermometer")->isVisible());
  // Touches stay off while the measurement runs, so the test waits it out before asking for the
  // next tool.
  seconds(4.0);
  EXPECT_TRUE(p3().touchEnabled());
  EXPECT_FALSE(pic("imgThermometer")->isVisible());
  EXPECT_EQ(p3().currentTool(), 2);
}

TEST_F(Phase3Test, ThePlacedCameraTakesOnePressEachHalfSecondAndTheThirdCompletesIt) {
  playStages(0, 2);
  pickCurrent();
  tipTo(3, {653, 494});
  EXPECT_TRUE(p3().isTool4Placed());
  EXPECT_EQ(p3().selectedTool(), -1);
  // The camera was placed by the move, so this lift must not put it back as it would a tool still
  // held: toolInHand keeps pointing to it.
  up({653, 494});
  Sprite* camera = p3().toolInHand();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->getPosition(), Vec2(672, 513)) << "left standing by the bed";
  // The placement hint's member now holds the button to press, which is why imgPlaceHint being
  // null further down means the button is gone.
  Sprite* button = pic("imgPlaceHint");
  EXPECT_EQ(button->getPosition(), Vec2(274, 416));
  EXPECT_FLOAT_EQ(button->getScaleX(), 0.7f);

  tapAt({600, 900});  // outside the button
  EXPECT_EQ(camera->getOpacity(), 255);
  tapAt({274, 416});
  // The camera's opacity doubles as the press counter: 255 before the first press, 254 after it. A
  // tap that does not count leaves the number as it was.
  EXPECT_EQ(camera->getOpacity(), 254);
  tapAt({274, 416});  // inside the 0.5 s hold
  EXPECT_EQ(camera->getOpacity(), 254);
  // Just over the 0.5 s hold, so the next tap counts as the second press and the one after another
  // such wait as the third.
  seconds(0.55);
  tapAt({274, 416});
  seconds(0.55);
  tapAt({274, 416});
  EXPECT_FALSE(p3().isTool4Placed());
  EXPECT_EQ(pic("imgPlaceHint"), nullptr);
  // The germs show 1.8 s after the last press, so this looks just after that.
  seconds(1.9);
  EXPECT_TRUE(pic("imgStomach")->isVisible());
  EXPECT_TRUE(pic("imgGermPlate")->isVisible());
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(pic("imgStomachGerms", i)->isVisible());
  EXPECT_EQ(p3().icon(3)->getPosition(), p3().home(3) - Vec2(0, 600));
  EXPECT_EQ(p3().currentTool(), -1) << "tool 5 waits for the germs";
  EXPECT_EQ(p3().icon(4)->getPosition(), Vec2(984, 241));
}

TEST_F(Phase3Test, AGermLetGoOutsideThePlateReturnsAndOneInsideShowsThereWithItsMarker) {
  playStages(0, phase3plan::kCamera);
  phase3plan::Plan where = plan();
  down(where.germ(0));
  EXPECT_EQ(p3().germInHand(), 0);
  // A taken germ is hidden by scale and keeps its position, so where.germ(0) still gives the same
  // point after it has left the stomach.
  EXPECT_EQ(pic("imgStomachGerms", 0)->getScaleX(), 0);
  move({600, 300});
  EXPECT_EQ(p3().toolInHand()->getPosition(), Vec2(600, 350));
  up({600, 300});
  EXPECT_EQ(p3().germInHand(), -1);
  EXPECT_EQ(p3().toolInHand(), nullptr);
  EXPECT_EQ(pic("imgStomachGerms", 0)->getScaleX(), 1);
  EXPECT_FALSE(pic("imgPlateGerms", 0)->isVisible());
  EXPECT_EQ(ringsShown(), 0);

  // Counted after the failed drop, so the + 1 below belongs to the plate's arrival alone.
  const int before = effects("PARTICLE 1.mp3");
  down(where.germ(0));
  // The finger at y 469 puts the copy at 519. The plate takes it during the move, so germInHand is
  // -1 before the finger lifts.
  move({670, 469});  // the copy, 50 above the finger, in the plate's middle
  EXPECT_EQ(p3().germInHand(), -1);
  EXPECT_TRUE(pic("imgPlateGerms", 0)->isVisible());
  EXPECT_EQ(pic("imgPlateGerms", 0)->getChildren().size(), 1u) << "its pulsing marker";
  EXPECT_EQ(pic("imgStomachGerms", 0)->getScaleX(), 0);
  EXPECT_EQ(effects("PARTICLE 1.mp3"), before + 1);
  up({670, 469});
  EXPECT_EQ(pic("imgStomachGerms", 0)->getScaleX(), 0) << "it stays on the plate";
  down(where.germ(0));
  EXPECT_EQ(p3().germInHand(), -1) << "a germ on the plate cannot be taken again";
  up(where.germ(0));
}

TEST_F(Phase3Test, OnlyArrivedGermsBurstEachOnceAndTheSixthBringsToolFive) {
  playStages(0, phase3plan::kCamera);
  phase3plan::Plan where = plan();
  Sprite* plate = pic("imgGermPlate");
  tapAt(where.plateGerm(1));  // not there yet
  // The plate's tag holds the bursts minus one: -1 for none, 0 after the first, 5 after the sixth.
  EXPECT_EQ(plate->getTag(), -1);
  for (int i = 0; i < 6; ++i) {
    down(where.germ(i));
    move({670, 469});
    up({670, 469});
  }
  tapAt(where.plateGerm(0));
  EXPECT_EQ(plate->getTag(), 0);
  tapAt(where.plateGerm(0));
  EXPECT_EQ(plate->getTag(), 0) << "a burst germ does not count again";
  // Germ 0 has already burst, so five taps take the tag from 0 to 5.
  for (int i = 1; i < 6; ++i) tapAt(where.plateGerm(i));
  EXPECT_EQ(plate->getTag(), 5);
  // The emptied plate is moved far off the screen at once, and tool 5 becomes current in the same
  // moment, before its icon has moved.
  EXPECT_EQ(plate->getPosition(), Vec2(100000, 100000));
  EXPECT_EQ(p3().currentTool(), 4);
  // The icon's slide starts at 0.8 s and lasts 0.5 s: at 0.75 s it still waits at x 984, and at
  // 1.35 s it has reached its home.
  seconds(0.75);
  EXPECT_EQ(p3().icon(4)->getPosition(), Vec2(984, 241));
  seconds(0.6);
  EXPECT_EQ(p3().icon(4)->getPosition(), p3().home(4));
}

TEST_F(Phase3Test, TheEndOfATouchIsLoggedInWholePointsAtLeastThreeWide) {
  until(kFirstTouch);
  // Rounding goes to the nearest point: 7.4 becomes 7, padded with two spaces to three places, and
  // 1003.6 becomes 1004, whose four digits are kept whole.
  tapAt({7.4f, 1003.6f});
  EXPECT_TRUE(logged("Vec2(  7,1004)"));
}

}  // namespace
}  // namespace phase3test
