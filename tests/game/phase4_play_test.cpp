// The leg operation played from its first tool to its end, and what the storyboard is told.
#include "phase4_fixture.h"

namespace phase4test {
namespace {

TEST_F(Phase4Test, PlaysToTheEndAndFadesRoundToTheLevelsWithoutAnAd) {
  startStoryboard();
  playTools(0, 7);
  EXPECT_EQ(effects("PARTICLE.mp3"), 1);
  expectLeavesForTheLevelsWithoutAnAd(3);
  expectTheCelebrationSpeaks();

  expectStoryboardOfEveryTool("Phase4", 8);
}

}  // namespace
}  // namespace phase4test
