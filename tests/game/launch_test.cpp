// Launch: the stored settings on a first and a second launch, the language choice and its
// hand-over, the view, the design resolution, and background and foreground.
#include <climits>

#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/io/store.h"
#include "game_test.h"
#include "shell/GameApp.h"
#include "shell/Globals.h"
#include "shell/StoreKeys.h"

using namespace engine;
using gametest::GameTest;

namespace {

// Launches the app against a store file in the test's own folder, then checks what it stored,
// logged, told the host and showed. SetUp clears the Director before giving it a frame size, so a
// launch finds no design resolution left over. launch() sets the device language before the app
// starts, and relaunch() acts as a new process: Director and globals are reset and the store is
// read again from its path. Values a test changes by hand must therefore be flushed before
// relaunch().
class LaunchTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Director::reset();  // no design resolution yet, as in a fresh process
    Director::getInstance()->setFrameSize({1080, 1920});
  }
  // A new process on the same store file.
  void relaunch() {
    Director::reset();
    resetGlobals();
    UserDefault::setStorePath(tempDir + "/store.json");
    Director::getInstance()->setFrameSize({1080, 1920});
    launch();
  }
  // The default "fr" is where the 19 expected in the first test comes from. A failed ASSERT here
  // returns from this helper only; the calling test still runs on.
  void launch(const std::string& language = "fr") {
    app.setCurrentLanguageCode(language);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
  }
  UserDefault* store() { return UserDefault::getInstance(); }
};

TEST_F(LaunchTest, FirstLaunchOnAnEmptyStoreWritesTheHostsSettings) {
  launch();
  EXPECT_EQ(store()->getIntegerForKey("SpineResetData"), 1000);
  EXPECT_EQ(store()->getIntegerForKey("SpineIndex"), 1);
  EXPECT_TRUE(store()->hasKey("IsAppOpenFirsTime_Spine"));
  // The default passed is true, so false can only come from a stored value, not from a missing
  // key.
  EXPECT_FALSE(store()->getBoolForKey("IsAppOpenFirsTime_Spine", true));
  EXPECT_FLOAT_EQ(store()->getFloatForKey("AdScaleRatio"), 1.0f);
  EXPECT_FLOAT_EQ(store()->getFloatForKey("Scale_Ratio"), 1.0f);
  EXPECT_TRUE(store()->getBoolForKey("Ad_Gravity_Bottom"));
  EXPECT_FALSE(store()->hasKey("SpineDataFlag_"));  // the reset loop did not run
  // Each write was flushed: a fresh read of the file sees them.
  UserDefault::setStorePath(tempDir + "/store.json");
  EXPECT_EQ(store()->getIntegerForKey("SpineResetData"), 1000);
  EXPECT_TRUE(store()->getBoolForKey("Ad_Gravity_Bottom"));

  EXPECT_TRUE(isIphone5);
  EXPECT_FLOAT_EQ(GlobalSizeX, 1080);
  EXPECT_FLOAT_EQ(GlobalSizeY, 1920);
  EXPECT_EQ(LanguageID, 19);
  ASSERT_NE(host.last("call_multilang"), nullptr);
  EXPECT_EQ(host.last("call_multilang")->args, std::vector<std::string>{"19"});
  EXPECT_EQ(host.last("call_multilang")->signature, "(Ljava/lang/String;)V");
  EXPECT_TRUE(host.createdViews.empty());
  frames(1);
  EXPECT_EQ(sceneName(), "SplashScreen");
}

TEST_F(LaunchTest, SecondLaunchClearsTheFlagNamedByTheStoredString) {
  launch();
  relaunch();
  // The first launch left 1000 as the bound, and the loop starts at key 1000 and includes its
  // bound, so exactly one key is visited. No string is stored under it yet, which leaves the bare
  // prefix as the flag's name.
  EXPECT_TRUE(store()->hasKey("SpineDataFlag_"));
  EXPECT_FALSE(store()->getBoolForKey("SpineDataFlag_", true));

  store()->setStringForKey("1000", "hero");  // as the host layer would
  store()->flush();
  relaunch();
  EXPECT_TRUE(store()->hasKey("SpineDataFlag_hero"));
  EXPECT_FALSE(store()->getBoolForKey("SpineDataFlag_hero", true));
}

TEST_F(LaunchTest, AHugeStoredBoundIsCutAtTheCapWithOneLine) {
  // INT_MAX matters because an int counter can never pass it, so a loop without the cap would not
  // end normally.
  for (int bound : {101000, INT_MAX}) {
    SCOPED_TRACE(bound);
    store()->setIntegerForKey("SpineResetData", bound);
    // Marks both ends of the capped range, 1000 to 10999 or 10000 keys, and the first key past it,
    // so a cap off by one shows up.
    store()->setStringForKey("1000", "first");
    store()->setStringForKey("10999", "last");
    store()->setStringForKey("11000", "beyond");
    store()->flush();
    lines.clear();
    relaunch();
    EXPECT_EQ(countLogged("launch: \"SpineResetData\" is " + std::to_string(bound) +
                          "; only the keys 1000 to 10999 are reset"),
              1);
    UserDefault::setStorePath(tempDir + "/store.json");  // as the file holds it
    EXPECT_FALSE(store()->getBoolForKey("SpineDataFlag_first", true));
    EXPECT_FALSE(store()->getBoolForKey("SpineDataFlag_last", true));
    EXPECT_FALSE(store()->hasKey("SpineDataFlag_beyond"));
    // The bound is stored as 1000 again, so the huge value costs one launch only.
    EXPECT_EQ(store()->getIntegerForKey("SpineResetData"), 1000);
    EXPECT_EQ(store()->getIntegerForKey("SpineIndex"), 1);
    frames(1);
    EXPECT_EQ(sceneName(), "SplashScreen");
  }
}

TEST_F(LaunchTest, LanguageCodesGiveTheirPositionAndUnknownOnesGiveThirteen) {
  // Matching is exact: "EN" and "en_US" fall back to 13 just as "xx" does. As 13 is also the
  // position of "en", the other codes are the ones that prove a real match.
  const std::pair<const char*, int> cases[] = {
      {"ad", 0},  {"de", 10},  {"en", 13}, {"fr", 19}, {"zh", 54}, {"hr", 13},    {"lv", 13},
      {"th", 13}, {" hr", 22}, {"xx", 13}, {"", 13},   {"EN", 13}, {"en_US", 13}, {"tr", 50}};
  for (auto [code, id] : cases) EXPECT_EQ(GameApp::languageIdFor(code), id) << code;
}

TEST_F(LaunchTest, TheStoredLanguageOverridesTheDevice) {
  // No flush is needed, as launch() reads the same store in memory. The device's "de" would give
  // 10, so 19 shows that the stored choice won.
  store()->setBoolForKey("IsLocalAppLanguage", true);
  store()->setIntegerForKey("MyMultiLanguageID", 19);
  launch("de");
  EXPECT_EQ(LanguageID, 19);
  EXPECT_EQ(host.last("call_multilang")->args, std::vector<std::string>{"19"});
}

TEST_F(LaunchTest, AnUnknownDeviceLanguageIsToldAsThirteen) {
  launch("xx");
  EXPECT_EQ(LanguageID, 13);
  EXPECT_EQ(host.last("call_multilang")->args, std::vector<std::string>{"13"});
}

TEST_F(LaunchTest, AViewIsMadeOnlyWhereTheHostHasNone) {
  host.view.clear();
  launch();
  EXPECT_EQ(host.createdViews, std::vector<std::string>{"AndroidSampleProject"});
}

TEST_F(LaunchTest, TheFrameChoosesTheDesignOrientation) {
  // The square frame settles the tie: only a frame wider than high gets the landscape design.
  const std::pair<Size, Size> cases[] = {
      {{1080, 1920}, {768, 1024}}, {{1920, 1080}, {1024, 768}}, {{900, 900}, {768, 1024}}};
  for (auto [frame, design] : cases) {
    // Without the reset, the design resolution of the previous case would still be set at this
    // launch.
    Director::reset();
    Director::getInstance()->setFrameSize(frame);
    launch();
    EXPECT_EQ(Director::getInstance()->getWinSize(), design) << frame.width << "x" << frame.height;
  }
}

TEST_F(LaunchTest, ForegroundKeepsSwitchedOffMusicSilentAndRestoresEffects) {
  launch();
  auto* audio = AudioEngine::getInstance();
  isPlayBackground = false;
  audio->setBackgroundMusicVolume(0);
  // Half volume tells two behaviours apart: coming back sets the effects to 1, it does not bring
  // back the level they had before.
  audio->setEffectsVolume(0.5f);
  app.applicationDidEnterBackground();
  EXPECT_TRUE(Director::getInstance()->isPaused());
  EXPECT_TRUE(logged("audio: pause all"));
  app.applicationWillEnterForeground();
  EXPECT_FALSE(Director::getInstance()->isPaused());
  EXPECT_TRUE(logged("audio: resume all"));
  EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
  EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1.0f);

  // Only the flag changes and the volume is still 0, so the 1 below must come from the return to
  // the foreground.
  isPlayBackground = true;
  app.applicationDidEnterBackground();
  app.applicationWillEnterForeground();
  EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 1.0f);
}

}  // namespace
