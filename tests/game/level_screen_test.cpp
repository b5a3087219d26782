// The level screen: the arrows' dimming and flips, the card that starts an operation with its
// ad request, and the ways back to the main screen.
#include "actions/TransitionRoundFade.h"
#include "engine/core/director.h"
#include "engine/core/transition.h"
#include "game_test.h"
#include "menus/LevelScreen.h"
#include "shell/Globals.h"
#include "shell/Levels.h"

using namespace engine;
using gametest::GameTest;

namespace {

// Plays the level menu by taps and the back key, and checks the card, the arrows, the sounds, the
// ad requests and the scene that follows. WhichLevel picks the card shown when the scene is built,
// so a test sets it before start(); inlevel turns true only when an operation really starts. Taps
// that start a flip or a way out hold off input for a while, so the waits between the steps are
// part of what is tested.
class LevelScreenTest : public GameTest {
 protected:
  LevelScreen* screen() { return layer<LevelScreen>(); }
  // The extra 0.05 s, about three frames, puts the test safely past the 2 s in which the back key
  // is not answered.
  void startActive() {
    start(LevelScreen::createScene);
    seconds(2.05);
  }
  // The tag carries the level number and changes at the tap itself, while the tests read the new
  // picture only after the flip.
  int card() { return screen()->imgLevelCard->getTag(); }
  std::string cardFile() { return screen()->imgLevelCard->getFileName(); }
  uint8_t back() { return screen()->imgBackButton->getOpacity(); }
  uint8_t next() { return screen()->imgNextButton->getOpacity(); }
  // A stand-in operation scene for `level`, named "Operation<level>".
  void provide(int level) {
    // The level is captured by value because the function runs at a later card tap, when provide()
    // has long returned.
    setOperationScene(level, [level] {
      auto scene = Scene::create();
      auto l = Layer::create();
      l->setName("Operation" + std::to_string(level));
      scene->addChild(l);
      return scene;
    });
  }
  void flipNext() {
    tap(screen()->imgNextButton.get());
    // Outlasts the flip: a tap 1.1 s after the last one is still ignored, one at 1.25 s counts.
    seconds(1.25);
  }
};

TEST_F(LevelScreenTest, FirstVisitShowsLevelOneWithTheBackArrowDimmed) {
  startActive();
  EXPECT_EQ(card(), 1);
  EXPECT_EQ(cardFile(), "LS_Level_1.png");
  EXPECT_EQ(back(), 150);
  EXPECT_EQ(next(), 255);
  EXPECT_EQ(screen()->imgHomeButton->getPosition(), Vec2(70, 1084));
  EXPECT_FALSE(inlevel);
  // A dimmed arrow is dead: no flip, and no click sound either.
  tap(screen()->imgBackButton.get());
  seconds(1.25);
  EXPECT_EQ(card(), 1);
  EXPECT_EQ(effects("other button.mp3"), 0);
}

TEST_F(LevelScreenTest, NextFlipsThroughTheCardsAndDimsAtFour) {
  startActive();
  for (int level : {2, 3, 4}) {
    tap(screen()->imgNextButton.get());
    EXPECT_EQ(card(), level);
    seconds(0.5);
    // The card turns by shrinking its width to 0 and growing it again; the tolerance allows for a
    // frame that does not fall exactly on the middle.
    EXPECT_NEAR(screen()->imgLevelCard->getScaleX(), 0.0f, 0.05f) << "edge-on mid-flip";
    seconds(0.75);
    EXPECT_EQ(cardFile(), "LS_Level_" + std::to_string(level) + ".png");
    EXPECT_FLOAT_EQ(screen()->imgLevelCard->getScaleX(), 1.0f);
    EXPECT_EQ(back(), 255);
  }
  EXPECT_EQ(next(), 150);
  tap(screen()->imgNextButton.get());
  seconds(1.25);
  EXPECT_EQ(card(), 4);
  // Four taps but three sounds, since the last one hit the dimmed arrow at level 4.
  EXPECT_EQ(effects("other button.mp3"), 3);

  tap(screen()->imgBackButton.get());
  EXPECT_EQ(card(), 3);
  EXPECT_EQ(next(), 255);
}

TEST_F(LevelScreenTest, ATapWithinTheFlipIsIgnored) {
  startActive();
  tap(screen()->imgNextButton.get());
  seconds(1.1);
  tap(screen()->imgNextButton.get());
  EXPECT_EQ(card(), 2);
  seconds(0.15);
  tap(screen()->imgNextButton.get());
  EXPECT_EQ(card(), 3);
}

TEST_F(LevelScreenTest, TheArrowsFollowTheLevelShownOnReturn) {
  const std::tuple<int, uint8_t, uint8_t> cases[] = {
      {1, 150, 255}, {2, 255, 255}, {3, 255, 255}, {4, 255, 150}};
  for (auto [level, backOpacity, nextOpacity] : cases) {
    WhichLevel = level;
    start(LevelScreen::createScene);
    EXPECT_EQ(card(), level);
    EXPECT_EQ(cardFile(), "LS_Level_" + std::to_string(level) + ".png");
    EXPECT_EQ(back(), backOpacity) << level;
    EXPECT_EQ(next(), nextOpacity) << level;
  }
}

TEST_F(LevelScreenTest, ACardStartsItsOperationWithTheAdRequestOfItsLevel) {
  // Level 2 asks for no ad; 1 asks right after the scene change, 3 and 4 right before.
  const std::pair<int, int> cases[] = {{1, 1}, {2, 0}, {3, 1}, {4, 1}};
  for (auto [level, ads] : cases) {
    provide(level);
    // The calls and log lines are cleared for each case, so the counts below belong to one level
    // alone.
    host.calls.clear();
    lines.clear();
    WhichLevel = level;
    startActive();
    tap(screen()->imgLevelCard.get());
    EXPECT_EQ(WhichLevel, level);
    EXPECT_EQ(effects("PARTICLE 1.mp3"), 1);
    EXPECT_FALSE(Director::getInstance()->getEventDispatcher()->isEnabled());
    EXPECT_FALSE(inlevel);
    // The operation starts about half a second after the tap; until then inlevel stays false and
    // no scene has changed.
    seconds(0.55);
    EXPECT_TRUE(inlevel);
    EXPECT_EQ(host.count("showInterstitialAd"), ads) << level;
    EXPECT_TRUE(runUntilScene("Operation" + std::to_string(level), 2)) << level;
  }
}

TEST_F(LevelScreenTest, ACardWhoseOperationIsNotBuiltLogsAndStays) {
  // An empty function stands for an operation that is not there.
  setOperationScene(1, {});
  startActive();
  tap(screen()->imgLevelCard.get());
  EXPECT_EQ(countLogged("is not built yet"), 1);
  // Well beyond the half second after which a built operation would have opened, so staying here
  // is final.
  seconds(1.5);
  ASSERT_EQ(sceneName(), "LevelScreen");
  EXPECT_FALSE(inlevel);
  EXPECT_EQ(effects("PARTICLE 1.mp3"), 0);
  EXPECT_TRUE(Director::getInstance()->getEventDispatcher()->isEnabled());
  tap(screen()->imgNextButton.get());
  EXPECT_EQ(card(), 2);
}

TEST_F(LevelScreenTest, TheBackKeyWaitsTwoSecondsThenFadesToTheMainScreen) {
  start(LevelScreen::createScene);
  seconds(1.9);
  backKey();
  frames(2);
  EXPECT_EQ(sceneName(), "LevelScreen");
  seconds(0.2);
  backKey();
  frames(2);
  // While a fade runs, the transition is itself the running scene, so its type tells which fade
  // was chosen.
  EXPECT_NE(dynamic_cast<TransitionFade*>(Director::getInstance()->getRunningScene()), nullptr);
  EXPECT_TRUE(runUntilScene("MainScreen", 1.1));
}

TEST_F(LevelScreenTest, TheBackKeyCancelsAPendingInputReturn) {
  startActive();
  tap(screen()->imgNextButton.get());
  backKey();  // input is held off: nothing
  seconds(1.25);
  // The flip has given input back by now, so this press counts. Input must then stay off during
  // the fade, or a tap could reach a screen that is leaving.
  backKey();
  frames(2);
  EXPECT_FALSE(Director::getInstance()->getEventDispatcher()->isEnabled());
  EXPECT_TRUE(runUntilScene("MainScreen", 1.1));
}

TEST_F(LevelScreenTest, HomeWaitsHalfASecondThenRoundFades) {
  startActive();
  tap(screen()->imgHomeButton.get());
  EXPECT_EQ(effects("other button.mp3"), 1);
  EXPECT_FALSE(Director::getInstance()->getEventDispatcher()->isEnabled());
  seconds(0.45);
  EXPECT_EQ(sceneName(), "LevelScreen");
  seconds(0.1);
  EXPECT_NE(dynamic_cast<TransitionRoundFade*>(Director::getInstance()->getRunningScene()),
            nullptr);
  EXPECT_TRUE(runUntilScene("MainScreen", 1.1));
  // The tap on home switched input off; the main screen must be reached with it on again.
  EXPECT_TRUE(Director::getInstance()->getEventDispatcher()->isEnabled());
}

}  // namespace
