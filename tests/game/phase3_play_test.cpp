// The stomach operation played from its first tool to its end, and what the storyboard is told.
#include "phase3_fixture.h"

namespace phase3test {
namespace {

TEST_F(Phase3Test, PlaysToTheEndShowsTheBoyAndFadesRoundToTheLevelsWithoutAnAd) {
  startStoryboard();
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
  expectLeavesForTheLevelsWithoutAnAd(3);

  expectStoryboardOfEveryTool("Phase3", 12);
}

}  // namespace
}  // namespace phase3test
