// Phase1 played from its first tool to its end on the virtual clock, and the end's exit.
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

}  // namespace
}  // namespace phase1test
