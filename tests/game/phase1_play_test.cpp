// Phase1 played from its first tool to its end on the virtual clock: the end's exit, and the patient
// asleep from the mask to the end.
#include "engine/core/director.h"
#include "phase1_fixture.h"

namespace phase1test {
namespace {

TEST_F(Phase1Test, PlaysToTheEndAndFadesRoundToTheLevelsWithoutAnAd) {
  playTools(0, 20);
  EXPECT_EQ(effects("PARTICLE.mp3"), 1);
  expectLeavesForTheLevelsWithoutAnAd(5);
  expectTheCelebrationSpeaks();
}

TEST_F(Phase1Test, TheBackKeyAfterTheBandageStillLeavesOnceWithAnAd) {
  double t = playTools(0, 19);
  phase1plan::Plan plan(p1());
  plan.tool(20, t);
  play(plan.events());
  seconds(0.8);  // the last icon is sinking; the celebration has not come yet
  expectBackKeyLeavesOnceWithAnAd();
}

TEST_F(Phase1Test, ThePatientSleepsFromTheBreathingMaskUntilTheOperationIsOver) {
  // True when the eyes' blink shows at some moment of the next `span` seconds.
  auto blinksWithin = [this](double span) {
    bool seen = false;
    for (double waited = 0; waited < span; waited += 0.05) {
      seconds(0.05);
      seen = seen || pic("imgBodyBlink")->isVisible();
    }
    return seen;
  };
  Sprite* asleep = pic("imgBodyAsleep");
  ASSERT_NE(asleep, nullptr);
  EXPECT_FALSE(asleep->isVisible());
  double t = playTools(0, 0);
  EXPECT_TRUE(asleep->isVisible());
  EXPECT_FALSE(blinksWithin(5));
  t = playTools(1, 19, engine::Director::getInstance()->getTime());
  EXPECT_TRUE(asleep->isVisible()) << "still asleep under the last tool";
  phase1plan::Plan plan(p1());
  plan.tool(20, t);
  play(plan.events());
  EXPECT_TRUE(asleep->isVisible());
  seconds(0.8);
  EXPECT_FALSE(asleep->isVisible()) << "awake as the celebration comes";
  EXPECT_TRUE(blinksWithin(5)) << "and blinking again";
}

}  // namespace
}  // namespace phase1test
