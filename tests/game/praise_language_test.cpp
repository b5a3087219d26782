// The praise in the child's language: after launch in a language, the mounted pack's folder for
// the language the host was told comes first on the search path, so the praise clips are that
// language's; English and the languages without a folder find the clips at the top of the pack.
#include <filesystem>
#include <string>

#include "engine/core/director.h"
#include "engine/io/file_utils.h"
#include "engine/io/store.h"
#include "game_test.h"
#include "host/HostCallbacks.h"
#include "shell/GameApp.h"
#include "shell/Globals.h"

namespace {

using engine::Director;
using engine::FileUtils;

const std::string kPack = std::string(PS_SOURCE_DIR) + "/assets";

class PraiseLanguageTest : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Director::reset();
    Director::getInstance()->setFrameSize({768, 1024});
    FileUtils::getInstance()->setDefaultResourceRoot(kPack + "/DATA");
  }
  // Launches in `language` and mounts the pack; returns where a praise clip is found.
  std::string praiseFor(const std::string& language) {
    app.setCurrentLanguageCode(language);
    EXPECT_TRUE(app.applicationDidFinishLaunching());
    HostCallbacks::getMountFilePath(kPack);
    return FileUtils::getInstance()->fullPathForFilename("well done.mp3");
  }
};

TEST_F(PraiseLanguageTest, TheLanguageToldToTheHostPicksItsFolder) {
  struct Case {
    const char* device;
    const char* folder;  // "" for the clips at the top of the pack
  } cases[] = {{"de", "de/"}, {"fr", "fr/"}, {"es", "es/"}, {"it", "it/"},
               {"nl", "nl/"}, {"pt", "pt/"}, {"pl", "pl/"}, {"tr", "tr/"},
               {"en", ""},    {"xx", ""},    {"ja", ""},    {"", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(praiseFor(c.device), kPack + "/DATA/" + c.folder + "well done.mp3") << c.device;
    // Everything else still comes from the top of the pack.
    EXPECT_EQ(FileUtils::getInstance()->fullPathForFilename("Level.png"),
              kPack + "/DATA/Level.png");
  }
}

TEST_F(PraiseLanguageTest, AStoredLanguageChoiceWinsOverTheDevice) {
  auto* store = engine::UserDefault::getInstance();
  store->setBoolForKey("IsLocalAppLanguage", true);
  store->setIntegerForKey("MyMultiLanguageID", GameApp::languageIdFor("pl"));
  EXPECT_EQ(praiseFor("de"), kPack + "/DATA/pl/well done.mp3");
  EXPECT_TRUE(logged("getMountFilePath: praise in \"pl\""));
}

TEST_F(PraiseLanguageTest, AStoredIdOutsideTheListFallsBackToEnglish) {
  auto* store = engine::UserDefault::getInstance();
  store->setBoolForKey("IsLocalAppLanguage", true);
  store->setIntegerForKey("MyMultiLanguageID", 999);
  EXPECT_EQ(praiseFor("de"), kPack + "/DATA/well done.mp3");
  EXPECT_EQ(GameApp::languageCodeFor(-1), "");
  EXPECT_EQ(GameApp::languageCodeFor(22), "");  // a blank entry of the list
  EXPECT_EQ(GameApp::languageCodeFor(10), "de");
}

TEST_F(PraiseLanguageTest, AMountedPackWithoutTheLanguageUsesTheBuiltInOnesClips) {
  std::string other = tempDir + "/other";
  std::filesystem::create_directories(other + "/DATA");
  app.setCurrentLanguageCode("fr");
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  HostCallbacks::getMountFilePath(other);
  EXPECT_EQ(FileUtils::getInstance()->getSearchPaths(),
            (std::vector<std::string>{other + "/DATA", kPack + "/DATA/fr", kPack + "/DATA"}));
}

}  // namespace
