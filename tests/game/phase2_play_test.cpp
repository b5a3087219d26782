// Phase2 played from its first tool to its end on the virtual clock, and the end's exit.
#include "phase2_fixture.h"

namespace phase2test {
namespace {

TEST_F(Phase2Test, PlaysToTheEndAndFadesRoundToTheLevelsWithoutAnAd) {
  playTools(0, Phase2::kToolCount - 1);
  EXPECT_EQ(effects("PARTICLE.mp3"), 1);
  EXPECT_TRUE(runUntilScene("LevelScreen", 5));
  EXPECT_EQ(host.count("showInterstitialAd"), 0);
  EXPECT_FALSE(logged("not found"));
}

}  // namespace
}  // namespace phase2test
