// The hint follower finishes every operation from the level screen, and finds its way from
// the main screen into the first one, knowing nothing but what the idle hint shows.
#include "hint_follower.h"

#include <cstdio>

#include "game_test.h"
#include "menus/LevelScreen.h"
#include "menus/MainScreen.h"
#include "operation/OperationScene.h"
#include "shell/Globals.h"

namespace {

using gametest::GameTest;

// Plays the real game through its hints alone and checks that they are enough to get through. Each
// parameterised case chooses a level, lets the follower press its card, waits for the operation
// and then follows hints until the level screen is back. The start time and the ad count are read
// after the operation has opened, so the way in counts towards neither.
constexpr double kOperationLimit = 900;  // seconds of game time

class HintFollowerTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(HintFollowerTest, FinishesTheOperationAndComesBackByTheRoundFade) {
  const int level = GetParam();
  const std::string phase = "Phase" + std::to_string(level);
  WhichLevel = level;
  start(LevelScreen::createScene);
  hintfollower::Follower follower;
  ASSERT_TRUE(follower.followOne(10)) << "the level screen shows the card";
  ASSERT_TRUE(runUntilScene(phase, 5));
  const double started = engine::Director::getInstance()->getTime();
  follower.resetWaits();  // the waits inside the operation
  const int adsBefore = host.count("showInterstitialAd");
  auto* op = layer<operation::OperationScene>();
  // The phase is already running here, so the level screen awaited is the one the finished
  // operation returns to.
  ASSERT_TRUE(follower.followUntilScene("LevelScreen", kOperationLimit))
      << phase << " unfinished after " << follower.hintsFollowed() << " hints, at tool "
      << (layer<operation::OperationScene>() ? op->currentTool() : -2);
  const double took = engine::Director::getInstance()->getTime() - started;
  EXPECT_EQ(host.count("showInterstitialAd"), adsBefore)
      << "the way back is the round fade, with no ad";
  std::printf("hint follower: %s done in %.1f s of game time, %d hints, longest wait %.2f s\n",
              phase.c_str(), took, follower.hintsFollowed(), follower.longestWait());
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, HintFollowerTest, testing::Values(1, 2, 3, 4),
                         testing_support::NumberedName{"Level"});

// WhichLevel is not set here: the gesture on the hinted card has to choose the first operation.
TEST_F(GameTest, TheHintFollowerFindsItsWayFromTheMainScreenIntoTheFirstOperation) {
  start(MainScreen::createScene);
  hintfollower::Follower follower;
  ASSERT_TRUE(follower.followOne(10)) << "the main screen shows the play button";
  ASSERT_TRUE(runUntilScene("LevelScreen", 5));
  ASSERT_TRUE(follower.followOne(10)) << "the level screen shows the first card";
  EXPECT_TRUE(runUntilScene("Phase1", 5));
}

}  // namespace
