// The stomach operation played from its first tool to its end, and what the storyboard is told.
#include "Storyboard.h"
#include "phase3_fixture.h"

namespace phase3test {
namespace {

TEST_F(Phase3Test, PlaysToTheEndShowsTheBoyAndFadesRoundToTheLevelsWithoutAnAd) {
  Storyboard::reset();
  Storyboard::setDirectory(tempDir);
  playStages(0, phase3plan::kMagnifier);
  EXPECT_TRUE(p3().isInsectPopupOpen());
  playStages(phase3plan::kInsects, phase3plan::kInsects, now());
  EXPECT_FALSE(p3().isInsectPopupOpen());
  playStages(phase3plan::kBottle, phase3plan::kBottle, now());
  EXPECT_EQ(p3().bottle(), 2);
  phase3plan::Plan last = plan();
  last.stage(phase3plan::kSpoon, now());
  play(last.events());
  seconds(2.2);
  EXPECT_EQ(countPictures("Ph3_Final_boy.png"), 1);
  EXPECT_FALSE(p3().touchEnabled());
  EXPECT_TRUE(runUntilScene("LevelScreen", 3));
  EXPECT_EQ(host.count("showInterstitialAd"), 0);
  EXPECT_FALSE(logged("not found"));

  std::vector<std::string> pictures = Storyboard::due(1e9);
  ASSERT_EQ(pictures.size(), 12u);
  for (int tool = 0; tool < 12; ++tool) {
    char name[40];
    std::snprintf(name, sizeof name, "/%03d-Phase3-tool%02d.png", tool + 1, tool);
    EXPECT_EQ(pictures[tool], tempDir + name);
  }
  Storyboard::setDirectory("");
  Storyboard::reset();
}

}  // namespace
}  // namespace phase3test
