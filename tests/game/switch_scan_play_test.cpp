// One switch plays every operation: the desktop's switch scanning steps the pointer over what
// the game's next gesture presses (the idle hint's strokes), and a player who presses the
// switch whenever the pointer comes to rest, and otherwise waits, finishes each operation from
// the level screen and comes back to it.
#include <cstdio>

#include "desktop/switch_scan.h"
#include "engine/core/director.h"
#include "game_test.h"
#include "hints/NextGesture.h"
#include "menus/LevelScreen.h"
#include "shell/Globals.h"

namespace {

using Type = runtime::ScriptEvent::Type;

constexpr double kOperationLimit = 900;  // seconds of game time

class SwitchScanPlayTest : public gametest::GameTest, public testing::WithParamInterface<int> {
 protected:
  // One frame: the scan steps with the switch pressed where the pointer rests, its touches go
  // to the game, and the game steps.
  void frame() {
    NextGesture next = nextGesture();
    desktop::ScanTargets targets{next.ready, {}};
    for (const HintStroke& s : next.strokes) targets.strokes.push_back({s.points, s.rubs});
    std::vector<runtime::ScriptEvent> out;
    bool press = scan.resting();
    presses += press;
    scan.step(targets, press, 1.0f / 60, pointer, out);
    auto* disp = engine::Director::getInstance()->getEventDispatcher();
    for (const auto& e : out) {
      engine::Vec2 p{e.x, e.y};
      if (e.type == Type::Down) disp->touchBegan(0, p);
      if (e.type == Type::Move) disp->touchMoved(0, p);
      if (e.type == Type::Up) disp->touchEnded(0, p);
    }
    frames(1);
  }
  // Frames until the named scene runs again, having left it; false after `limit` seconds.
  bool playUntilBackIn(const std::string& name, double limit) {
    bool left = false;
    for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
      frame();
      auto* scene = engine::Director::getInstance()->getRunningScene();
      bool there = scene && !scene->isTransition() && sceneName() == name;
      if (!there) left = true;
      if (left && there) return true;
    }
    return false;
  }

  desktop::SwitchScan scan;
  engine::Vec2 pointer{384, 512};
  int presses = 0;
};

TEST_P(SwitchScanPlayTest, FinishesTheOperationFromTheLevelScreenWithOneSwitch) {
  const int level = GetParam();
  WhichLevel = level;
  start(LevelScreen::createScene);
  const double started = engine::Director::getInstance()->getTime();
  ASSERT_TRUE(playUntilBackIn("LevelScreen", kOperationLimit))
      << "Phase" << level << " unfinished after " << presses << " presses";
  std::printf("switch scanning: Phase%d done in %.1f s of game time, %d presses\n", level,
              engine::Director::getInstance()->getTime() - started, presses);
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, SwitchScanPlayTest, testing::Values(1, 2, 3, 4),
                         testing_support::NumberedName{"Level"});

}  // namespace
