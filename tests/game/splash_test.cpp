// The splash screen: waits for the host's mount report, then shows the main screen 3 s later.
#include "engine/io/store.h"
#include "game_test.h"
#include "menus/SplashScreen.h"
#include "shell/StoreKeys.h"

using namespace engine;
using gametest::GameTest;

namespace {

// Drives the splash through a flag in the store, which setFlag writes as the host's report would.
// The splash clears the flag when it sees it, and its three seconds run from that frame, not from
// the start of the scene. The tests check the scene's name just before and just after that moment.
class SplashTest : public GameTest {
 protected:
  UserDefault* store() { return UserDefault::getInstance(); }
  void setFlag() {
    store()->setBoolForKey(storekeys::kIsObbLoaded, true);
    store()->flush();
  }
};

TEST_F(SplashTest, AFlagAlreadySetShowsTheMainScreenThreeSecondsLater) {
  setFlag();
  start(SplashScreen::createScene);
  EXPECT_EQ(host.count("hideMore"), 1);
  frames(1);  // the first frame of the running splash sees the flag
  EXPECT_FALSE(store()->getBoolForKey(storekeys::kIsObbLoaded));
  // With the frame above this makes about 2.97 s; the next 0.1 s crosses the 3 s mark.
  seconds(2.95);
  EXPECT_EQ(sceneName(), "SplashScreen");
  seconds(0.1);
  EXPECT_EQ(sceneName(), "MainScreen");
}

TEST_F(SplashTest, AReportTenSecondsLateShowsTheMainScreenAtThirteen) {
  start(SplashScreen::createScene);
  seconds(10);
  EXPECT_EQ(sceneName(), "SplashScreen");
  setFlag();
  frames(2);
  EXPECT_FALSE(store()->getBoolForKey(storekeys::kIsObbLoaded));
  UserDefault::setStorePath(tempDir + "/store.json");
  // The default is true, so a key missing from the store would fail here too: a false must really
  // have been saved.
  EXPECT_FALSE(store()->getBoolForKey(storekeys::kIsObbLoaded, true)) << "cleared and flushed";
  seconds(2.9);
  EXPECT_EQ(sceneName(), "SplashScreen");
  seconds(0.15);
  EXPECT_EQ(sceneName(), "MainScreen");
}

TEST_F(SplashTest, TheSplashTakesNoInput) {
  start(SplashScreen::createScene);
  // No flag is set in this test, so a change of scene could only come from the tap or the back
  // key.
  seconds(3);
  tap(Vec2{384, 512});
  backKey();
  frames(1);
  EXPECT_EQ(sceneName(), "SplashScreen");
  EXPECT_EQ(effects("other button.mp3"), 0);
  EXPECT_EQ(host.count("showNativeAlert"), 0);
}

}  // namespace
