// The main screen: its buttons after the 2 s wait, the music switch across screens, the
// store pages, play, and the exit dialog's back / NO / back / back.
#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "game_test.h"
#include "host/HostCallbacks.h"
#include "menus/LevelScreen.h"
#include "menus/MainScreen.h"
#include "shell/GameSettings.h"
#include "shell/Globals.h"

using namespace engine;
using gametest::GameTest;

namespace {

// Checks the main screen through what reaches the audio engine, the host and the platform.
// isPlayBackground is the state that outlives the screen: each new main screen takes its sound
// picture and music volume from it. A freshly built screen ignores input for 2 s, so startActive()
// waits that out, and a test that returns here from the levels has to wait again. Dialog answers
// are sent by hand through HostCallbacks, under the tag of the newest alert.
class MainScreenTest : public GameTest {
 protected:
  MainScreen* screen() { return layer<MainScreen>(); }
  void startActive() {
    start(MainScreen::createScene);
    seconds(2.05);
  }
  float musicVolume() { return AudioEngine::getInstance()->getBackgroundMusicVolume(); }
  // Built from the host's running count, so it names the newest alert and must be called after the
  // back key that opened it.
  std::string lastAlert() { return "alert-" + std::to_string(host.alerts); }
};

TEST_F(MainScreenTest, ItPlaysTheTuneAndLaysOutItsButtons) {
  start(MainScreen::createScene);
  EXPECT_TRUE(logged("audio: music Untitled Project-2.mp3 loop"));
  MainScreen* s = screen();
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->getScaleY(), 0.8f);
  EXPECT_FLOAT_EQ(s->layoutOffsetY, 130);
  EXPECT_EQ(s->imgCharacter->getPosition(), Vec2(377, 297));
  EXPECT_EQ(s->imgTitle->getPosition(), Vec2(542, 1127));
  EXPECT_EQ(s->imgPlayButton->getPosition(), Vec2(133, 570));
  EXPECT_EQ(s->imgSoundButton->getFileName(), "MS_SoundON.png");
  // Undoes the layer's own squeeze: 0.8 x 1.25 = 1, so the background keeps its full height.
  EXPECT_FLOAT_EQ(s->imgBackground->getScaleY(), 1.25f);
}

TEST_F(MainScreenTest, NothingReactsInTheFirstTwoSeconds) {
  start(MainScreen::createScene);
  seconds(1.9);
  tap(screen()->imgSoundButton.get());
  backKey();
  EXPECT_EQ(effects("other button.mp3"), 0);
  EXPECT_EQ(host.count("showNativeAlert"), 0);
  EXPECT_TRUE(isPlayBackground);
}

TEST_F(MainScreenTest, TheSoundSwitchMutesOnlyTheMusicAndHoldsAcrossScreens) {
  startActive();
  tap(screen()->imgSoundButton.get());
  EXPECT_FALSE(isPlayBackground);
  EXPECT_EQ(screen()->imgSoundButton->getFileName(), "MS_SoundOFF.png");
  EXPECT_FLOAT_EQ(musicVolume(), 0.0f);
  EXPECT_EQ(effects("other button.mp3"), 1);
  // The switch works on the music volume alone; the click just counted is still played at full
  // volume.
  EXPECT_FLOAT_EQ(AudioEngine::getInstance()->getEffectsVolume(), 1.0f);

  tap(screen()->imgPlayButton.get());
  ASSERT_TRUE(runUntilScene("LevelScreen"));
  seconds(2.05);
  backKey();
  ASSERT_TRUE(runUntilScene("MainScreen"));
  EXPECT_EQ(screen()->imgSoundButton->getFileName(), "MS_SoundOFF.png");
  EXPECT_FLOAT_EQ(musicVolume(), 0.0f);

  // This is a new screen with its own 2 s wait, so a tap made sooner would be dropped.
  seconds(2.05);
  tap(screen()->imgSoundButton.get());
  EXPECT_TRUE(isPlayBackground);
  EXPECT_FLOAT_EQ(musicVolume(), 1.0f);
}

TEST_F(MainScreenTest, TheStoreButtonsOpenTheirPages) {
  startActive();
  tap(screen()->imgRateButton.get());
  tap(screen()->imgMoreButton.get());
  // An ASSERT, because the two reads below would run past the end of a shorter list.
  ASSERT_EQ(platform.urls.size(), 2u);
  EXPECT_EQ(platform.urls[0], gameSettings().gameStorePage);
  EXPECT_EQ(platform.urls[1], gameSettings().moreAppsStorePage);
  EXPECT_EQ(effects("other button.mp3"), 2);
}

TEST_F(MainScreenTest, ADoubleTapOnPlayCountsOnce) {
  startActive();
  tap(screen()->imgPlayButton.get());
  frames(3);
  // Three frames later the scene has not changed yet, so it is the first tap that must have closed
  // the button.
  tap(screen()->imgPlayButton.get());
  EXPECT_EQ(effects("PARTICLE 1.mp3"), 1);
  EXPECT_EQ(effects("other button.mp3"), 1);
  seconds(0.5);
  EXPECT_TRUE(runUntilScene("LevelScreen", 2));
}

TEST_F(MainScreenTest, BackNoBackBack) {
  startActive();
  backKey();
  EXPECT_EQ(host.count("showNativeAlert"), 1);
  HostCallbacks::alertDidDismiss(lastAlert(), -2);  // NO
  EXPECT_EQ(host.count("showInterstitialAd"), 1);

  // After a NO, the next back asks for an ad instead of a dialog, and the one after that opens the
  // dialog again: alerts go 1, 1, 2 while ads go 1, 2.
  backKey();
  EXPECT_EQ(host.count("showInterstitialAd"), 2);
  EXPECT_EQ(host.count("showNativeAlert"), 1);

  backKey();
  EXPECT_EQ(host.count("showNativeAlert"), 2);
  EXPECT_FALSE(Director::getInstance()->isEnded());
}

TEST_F(MainScreenTest, BackThenYesEndsTheApp) {
  startActive();
  backKey();
  HostCallbacks::alertDidDismiss(lastAlert(), -1);  // YES
  EXPECT_TRUE(Director::getInstance()->isEnded());
  // Only NO brings an ad; YES ends the app without one.
  EXPECT_EQ(host.count("showInterstitialAd"), 0);
}

}  // namespace
