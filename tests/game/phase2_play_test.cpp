// Phase2 played from its first tool to its end on the virtual clock: the storyboard is told of
// every step, and the end fades round to the levels without an ad.
#include "phase2_fixture.h"

namespace phase2test {
namespace {

TEST_F(Phase2Test, PlaysToTheEndAndFadesRoundToTheLevelsWithoutAnAd) {
  startStoryboard();
  playTools(0, Phase2::kToolCount - 1);
  EXPECT_EQ(effects("PARTICLE.mp3"), 1);
  expectLeavesForTheLevelsWithoutAnAd(5);
  expectTheCelebrationSpeaks();

  expectStoryboardOfEveryTool("Phase2", Phase2::kToolCount);
}

TEST_F(Phase2Test, TheBackKeyDuringTheLastSinkLeavesOnceWithAnAd) {
  double t = playTools(0, Phase2::kToolCount - 2);
  phase2plan::Plan plan(p2());
  plan.tool(Phase2::kToolCount - 1, t);
  play(plan.events());
  seconds(0.8);  // the last icon is sinking; the celebration has not come yet
  expectBackKeyLeavesOnceWithAnAd();
}

}  // namespace
}  // namespace phase2test
