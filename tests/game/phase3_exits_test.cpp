// The ways out of the stomach operation in its own states: the back key while something is
// carried or the insect popup is open, and the level button, which lies above the popup.
#include "phase3_fixture.h"

namespace phase3test {
namespace {

using namespace phase3plan;

struct ExitCase {
  const char* name;
  int stagesBefore;  // the plan's stages played first (-1: none)
  bool bottleInHand;
  bool useButton;  // the level button instead of the back key
};

class Phase3ExitTest : public Phase3Test, public testing::WithParamInterface<ExitCase> {};

TEST_P(Phase3ExitTest, LeavesOnceWithItsAdForTheLevels) {
  const ExitCase& c = GetParam();
  if (c.stagesBefore >= 0)
    playStages(0, c.stagesBefore);
  else
    until(kFirstTouch);
  if (c.bottleInHand) {
    down(plan().bottle());
    ASSERT_EQ(p3().bottle(), 1);
  }
  if (c.useButton)
    tapAt(p3().levelButton()->getPosition());
  else
    backKey();
  EXPECT_TRUE(runUntilScene("LevelScreen", 3));
  EXPECT_EQ(host.count("showInterstitialAd"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    States, Phase3ExitTest,
    testing::Values(ExitCase{"BackKeyAtOnce", -1, false, false},
                    ExitCase{"BackKeyBetweenTools", kScanner, false, false},
                    ExitCase{"BackKeyInTheInsectPopup", kMagnifier, false, false},
                    ExitCase{"LevelButtonOverTheInsectPopup", kMagnifier, false, true},
                    ExitCase{"BackKeyWithTheBottleInHand", kInsects, true, false}),
    [](const testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace phase3test
