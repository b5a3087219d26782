// Phase2 played from its first tool to its end on the virtual clock: the storyboard is told of
// every step, and the end fades round to the levels without an ad.
#include <cstdio>

#include "Storyboard.h"
#include "phase2_fixture.h"

namespace phase2test {
namespace {

TEST_F(Phase2Test, PlaysToTheEndAndFadesRoundToTheLevelsWithoutAnAd) {
  Storyboard::reset();
  Storyboard::setDirectory(tempDir);
  playTools(0, Phase2::kToolCount - 1);
  EXPECT_EQ(effects("PARTICLE.mp3"), 1);
  EXPECT_TRUE(runUntilScene("LevelScreen", 5));
  EXPECT_EQ(host.count("showInterstitialAd"), 0);
  EXPECT_FALSE(logged("not found"));

  std::vector<std::string> pictures = Storyboard::due(1e9);
  ASSERT_EQ(pictures.size(), static_cast<size_t>(Phase2::kToolCount));
  for (int tool = 0; tool < Phase2::kToolCount; ++tool) {
    char name[40];
    std::snprintf(name, sizeof name, "/%03d-Phase2-tool%02d.png", tool + 1, tool);
    EXPECT_EQ(pictures[tool], tempDir + name);
  }
  Storyboard::setDirectory("");
  Storyboard::reset();
}

TEST_F(Phase2Test, TheBackKeyDuringTheLastSinkLeavesOnceWithAnAd) {
  double t = playTools(0, Phase2::kToolCount - 2);
  phase2plan::Plan plan(p2());
  plan.tool(Phase2::kToolCount - 1, t);
  play(plan.events());
  seconds(0.8);  // the last icon is sinking; the celebration has not come yet
  backKey();
  EXPECT_EQ(host.count("showInterstitialAd"), 1);
  ASSERT_TRUE(runUntilScene("LevelScreen", 5));
  engine::Scene* levels = engine::Director::getInstance()->getRunningScene();
  seconds(3);  // the celebration's own exit does not come after it
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), levels);
}

}  // namespace
}  // namespace phase2test
