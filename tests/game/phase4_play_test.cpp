// The leg operation played from its first tool to its end, and what the storyboard is told.
#include "Storyboard.h"
#include "phase4_fixture.h"

namespace phase4test {
namespace {

TEST_F(Phase4Test, PlaysToTheEndAndFadesRoundToTheLevelsWithoutAnAd) {
  Storyboard::reset();
  Storyboard::setDirectory(tempDir);
  playTools(0, 7);
  EXPECT_TRUE(runUntilScene("LevelScreen", 3));
  EXPECT_EQ(host.count("showInterstitialAd"), 0);
  EXPECT_EQ(effects("PARTICLE.mp3"), 1);
  EXPECT_FALSE(logged("not found"));

  std::vector<std::string> pictures = Storyboard::due(1e9);
  ASSERT_EQ(pictures.size(), 8u);
  for (int tool = 0; tool < 8; ++tool) {
    char name[40];
    std::snprintf(name, sizeof name, "/%03d-Phase4-tool%02d.png", tool + 1, tool);
    EXPECT_EQ(pictures[tool], tempDir + name);
  }
  Storyboard::setDirectory("");
  Storyboard::reset();
}

}  // namespace
}  // namespace phase4test
