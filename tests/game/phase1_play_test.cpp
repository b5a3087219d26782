// Phase1 played from its first tool to its end on the virtual clock, and the end's exit.
#include "phase1_fixture.h"

namespace phase1test {
namespace {

TEST_F(Phase1Test, PlaysToTheEndAndFadesRoundToTheLevelsWithoutAnAd) {
  double end = playTools(0, 20);
  (void)end;
  EXPECT_TRUE(runUntilScene("LevelScreen", 5));
  EXPECT_EQ(host.count("showInterstitialAd"), 0);
  EXPECT_FALSE(logged("not found"));
}

}  // namespace
}  // namespace phase1test
