// The pixel players finish every operation from the level screen: the hint follower, knowing
// only the hand it sees drawn, and the aimer, who puts each tool where it looks right.
#include <cstdio>

#include "game_test.h"
#include "menus/LevelScreen.h"
#include "pixel_player.h"
#include "shell/Globals.h"

namespace {

using pixelplayer::Player;

constexpr double kOperationLimit = 600;  // seconds of game time

struct Case {
  int level;
  Player::Style style;
};

class PixelPlayerTest : public gametest::GameTest, public testing::WithParamInterface<Case> {
 protected:
  // A failed assertion here is fatal, so googletest skips the test body, which dereferences `eye`
  // without checking it; TearDown still runs and resets an empty pointer.
  void SetUp() override {
    GameTest::SetUp();
    std::string error;
    eye = pixeleye::Eye::open(&error);
    ASSERT_TRUE(eye) << error;
  }
  void TearDown() override {
    // Released before the base fixture tears down, the reverse of SetUp; left to the destructor,
    // it would outlive that teardown.
    eye.reset();
    GameTest::TearDown();
  }
  std::unique_ptr<pixeleye::Eye> eye;
};

TEST_P(PixelPlayerTest, FinishesTheOperationJudgingByThePixels) {
  const Case c = GetParam();
  const std::string phase = "Phase" + std::to_string(c.level);
  WhichLevel = c.level;
  start(LevelScreen::createScene);
  Player player(*eye, c.style);
  ASSERT_TRUE(player.followOne(10)) << "the level screen shows the card";
  // Allows at most 300 frames, 5 s at 60 a second, for the scene to change; the assertion below
  // tells arrival from running out.
  for (int f = 0; f < 5 * 60 && sceneName() != phase; ++f) pixelplayer::step();
  ASSERT_EQ(sceneName(), phase);
  // Read once the operation is running, so the time printed leaves out the menu.
  const double started = engine::Director::getInstance()->getTime();
  ASSERT_TRUE(player.followUntilScene("LevelScreen", kOperationLimit))
      << phase << " unfinished after " << player.hintsFollowed() << " hints";
  std::printf(
      "%s: %s done in %.1f s of game time, %d hints, %d of %d carried tools aimed by sight\n",
      c.style == Player::Style::AimsTheTool ? "aimer" : "hint follower", phase.c_str(),
      engine::Director::getInstance()->getTime() - started, player.hintsFollowed(), player.aimed(),
      player.carries());
  // An aimer that sees no tool or target copies the hint and could finish that way, so finishing
  // alone would not prove that it aimed.
  if (c.style == Player::Style::AimsTheTool) {
    EXPECT_GT(player.aimed(), 0);
  }
}

// Test names must be unique and alphanumeric: level 2 with AimsTheTool gives "AimerPhase2".
std::string name(const testing::TestParamInfo<Case>& info) {
  return (info.param.style == Player::Style::AimsTheTool ? "Aimer" : "HintFollower") +
         std::string("Phase") + std::to_string(info.param.level);
}

INSTANTIATE_TEST_SUITE_P(
    EveryOperation, PixelPlayerTest,
    testing::Values(Case{1, Player::Style::FollowsTheHand}, Case{2, Player::Style::FollowsTheHand},
                    Case{3, Player::Style::FollowsTheHand}, Case{4, Player::Style::FollowsTheHand},
                    Case{1, Player::Style::AimsTheTool}, Case{2, Player::Style::AimsTheTool},
                    Case{3, Player::Style::AimsTheTool}, Case{4, Player::Style::AimsTheTool}),
    name);

}  // namespace
