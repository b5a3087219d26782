// The host bridge: the calls going out with their host class and signature, the alert
// registry and its button mapping, and the native methods the host calls in.
#include <filesystem>

#include "engine/io/file_utils.h"
#include "engine/io/store.h"
#include "game_test.h"
#include "host/HostCallbacks.h"
#include "host/NativeAlert.h"
#include "host/demoClass.h"
#include "shell/GameApp.h"
#include "shell/Globals.h"
#include "shell/StoreKeys.h"

using namespace engine;
using gametest::GameTest;
using Button = NativeAlert::ButtonType;

namespace {

class HostBridgeTest : public GameTest {
 protected:
  // Gives the id of the dialog just shown, built from the host's alert counter after the call:
  // with the counter at 3 it is alert-3. The id is of use only if the host did show the dialog.
  std::string showExitDialog() {
    NativeAlert::showWithCallback("Tessaran", "Are you sure you want exit?", "NO", "YES", "", 7,
                                  [this](int tag, Button b) {
                                    answers.push_back({tag, b});
                                    // Copies the flag while the callback runs; looking at it
                                    // afterwards could not tell whether it was set before or
                                    // after.
                                    tapAtCallback = is_tap;
                                  });
    return "alert-" + std::to_string(host.alerts);
  }
  std::vector<std::pair<int, Button>> answers;
  bool tapAtCallback = false;
};

TEST_F(HostBridgeTest, RequestsNameTheirHostClassMethodAndSignature) {
  demoClass::My_LanguageCodeIs(19);
  demoClass::Promotion_HideMoreButton();
  demoClass::Initialize_AdmobBanner();
  demoClass::LoadPromotion();
  // Four requests were made but two reach the host: the banner and the promotion loading leave no
  // call behind.
  ASSERT_EQ(host.calls.size(), 2u);
  EXPECT_EQ(host.calls[0].cls, HostClass::HostActivity);
  EXPECT_EQ(host.calls[0].method, "call_multilang");
  EXPECT_EQ(host.calls[0].args, std::vector<std::string>{"19"});
  EXPECT_EQ(host.calls[1].method, "hideMore");
  EXPECT_STREQ(hostClassName(hostmethods::kShowInterstitialAd.cls), "HostActivityBase");
  // Five strings go in, the title, the text and three button texts, and one string comes back.
  EXPECT_STREQ(hostmethods::kShowNativeAlert.signature,
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/"
               "lang/String;)Ljava/lang/String;");
}

TEST_F(HostBridgeTest, TheDialogsTextsGoToTheHostInOrder) {
  showExitDialog();
  ASSERT_NE(host.last("showNativeAlert"), nullptr);
  // The tag 7 is not among these arguments: it stays on this side and is handed to the callback
  // with the answer.
  EXPECT_EQ(host.last("showNativeAlert")->args,
            (std::vector<std::string>{"Tessaran", "Are you sure you want exit?", "NO", "YES", ""}));
  EXPECT_EQ(host.last("showNativeAlert")->cls, HostClass::HostAlert);
  EXPECT_EQ(NativeAlert::registeredCount(), 1u);
}

TEST_F(HostBridgeTest, ButtonIndicesMapToAnswersAndTheTapFlag) {
  struct Case {
    int index;
    bool tapBefore;
    Button expected;
    bool tapAfter;
  };
  // -1 answers Return and raises the flag, -2 answers Cancel and lowers it, and the other indices
  // answer Other and leave it alone. For -1 and -2 the flag starts at the opposite value, so a
  // missing write would show; for Other it is tried both ways.
  const Case cases[] = {{-1, false, Button::Return, true}, {-2, true, Button::Cancel, false},
                        {-3, true, Button::Other, true},   {-3, false, Button::Other, false},
                        {7, true, Button::Other, true},    {0, false, Button::Other, false}};
  for (const auto& c : cases) {
    answers.clear();
    is_tap = c.tapBefore;
    std::string id = showExitDialog();
    HostCallbacks::alertDidDismiss(id, c.index);
    ASSERT_EQ(answers.size(), 1u) << c.index;
    // This 7 is the tag given in showExitDialog and has nothing to do with the index 7 in the
    // table.
    EXPECT_EQ(answers[0], std::make_pair(7, c.expected)) << c.index;
    EXPECT_EQ(tapAtCallback, c.tapAfter) << "is_tap is set before the callback: " << c.index;
    EXPECT_EQ(is_tap, c.tapAfter);
    EXPECT_EQ(NativeAlert::registeredCount(), 0u);
  }
}

TEST_F(HostBridgeTest, UnknownAndRepeatedDismissalsAreIgnored) {
  std::string id = showExitDialog();
  // Lowered first, because -1 would raise it if the unknown id were not turned away before the
  // flag is touched.
  is_tap = false;
  HostCallbacks::alertDidDismiss("no-such-alert", -1);
  EXPECT_FALSE(is_tap);
  EXPECT_TRUE(answers.empty());
  // The first dismissal uses up the entry, so the -1 that follows may neither answer a second time
  // nor raise the flag.
  HostCallbacks::alertDidDismiss(id, -2);
  HostCallbacks::alertDidDismiss(id, -1);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_FALSE(is_tap);
}

TEST_F(HostBridgeTest, NothingIsRegisteredWhenTheHostCannotShowTheDialog) {
  // First a host that lacks the method, then no host at all. An entry kept in either case would
  // wait for a dismissal that cannot come.
  host.knowsMethods = false;
  showExitDialog();
  NativeAlert::show("Title", "Text", "OK");
  EXPECT_EQ(NativeAlert::registeredCount(), 0u);
  HostLayer::setCurrent(nullptr);
  showExitDialog();
  // A plain request must also get through without a host, doing nothing.
  demoClass::My_LanguageCodeIs(1);
  EXPECT_EQ(NativeAlert::registeredCount(), 0u);
}

TEST_F(HostBridgeTest, AnAlertWithoutACallbackIsNotRegistered) {
  NativeAlert::show("Title", "Text", "OK");
  // Button texts that are not given go out as empty strings, so the host still receives its five
  // arguments.
  EXPECT_EQ(host.last("showNativeAlert")->args,
            (std::vector<std::string>{"Title", "Text", "OK", "", ""}));
  EXPECT_EQ(NativeAlert::registeredCount(), 0u);
}

TEST_F(HostBridgeTest, TheMountedFolderComesFirstAndSetsTheFlag) {
  std::string pack = tempDir + "/pack";
  std::filesystem::create_directories(pack + "/DATA");
  // The lookup goes by name and presence, so the content need not be an image.
  testing_support::writeFile(pack + "/DATA/Splash.png", "not really a picture");
  LanguageID = GameApp::kUnknownLanguageId;  // English: the praise lies at the top of the pack
  HostCallbacks::getMountFilePath(pack);
  auto paths = FileUtils::getInstance()->getSearchPaths();
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(paths[0], pack + "/DATA");
  // The default root stays behind the pack, so files the pack lacks can still be found.
  EXPECT_EQ(paths[1], FileUtils::getInstance()->getDefaultResourceRoot());
  EXPECT_EQ(FileUtils::getInstance()->fullPathForFilename("Splash.png"), pack + "/DATA/Splash.png");
  EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey(storekeys::kIsObbLoaded));
  EXPECT_TRUE(logged("getMountFilePath  1: " + pack + "/DATA"));
  EXPECT_TRUE(logged("getMountFilePath : " + pack + "/DATA"));
  EXPECT_FALSE(logged("holds no asset pack"));
}

TEST_F(HostBridgeTest, AFolderWithoutAPackIsStillUsedAfterOneWarning) {
  std::filesystem::create_directories(tempDir + "/empty/DATA");
  for (const std::string& folder : {tempDir + "/missing", tempDir + "/empty", std::string()}) {
    lines.clear();
    // Cleared for each folder; otherwise the value left by the one before would satisfy the check
    // below.
    UserDefault::getInstance()->setBoolForKey(storekeys::kIsObbLoaded, false);
    HostCallbacks::getMountFilePath(folder);
    EXPECT_EQ(FileUtils::getInstance()->getSearchPaths().front(), folder + "/DATA");
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey(storekeys::kIsObbLoaded));
    EXPECT_EQ(countLogged("holds no asset pack"), 1) << folder;
  }
}

TEST_F(HostBridgeTest, VideoAdReportsShowTwoBoxesAndEndUnavailable) {
  HostCallbacks::isAdColonyAdAvailable();
  EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey(storekeys::kIsAdColonyAdAvailable));
  // Takes back the availability that the first report stored.
  HostCallbacks::AdColonyVideoShown();
  EXPECT_EQ(platform.boxes,
            (std::vector<std::string>{"AdColony ad Available: AdColony ad Available",
                                      "AdColony Video Compelte: AdColony Video Compelte"}));
  UserDefault::setStorePath(tempDir + "/store.json");  // flushed: a fresh read agrees
  // The key must exist and read false although the default passed is true, which tells a stored
  // false from a missing value.
  EXPECT_TRUE(UserDefault::getInstance()->hasKey(storekeys::kIsAdColonyAdAvailable));
  EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey(storekeys::kIsAdColonyAdAvailable, true));
}

TEST_F(HostBridgeTest, ShareDoneAndViewScale) {
  HostCallbacks::saveShareCallback();
  EXPECT_TRUE(logged("Sharing Done"));
  // Zero and negative numbers are accepted without a log line.
  for (const char* number : {"1.5", "0", "-2.25"}) HostCallbacks::ScaleMyView(number);
  EXPECT_FALSE(logged("ScaleMyView"));
  // The whole text has to be a number: 1.5x is refused although it begins with one.
  for (const char* bad : {"", "wide", "1.5x"}) {
    lines.clear();
    HostCallbacks::ScaleMyView(bad);
    EXPECT_EQ(countLogged("ScaleMyView"), 1) << bad;
  }
}

}  // namespace
