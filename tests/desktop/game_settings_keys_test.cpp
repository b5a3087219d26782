// The settings a parent or a school sets in the desktop settings file, and the command line
// over them: the grown-ups' gate (on by default on the desktop), the kiosk, click-to-carry, the
// language and the window; an option given wins, an option not given leaves the file's value.
// Every key is camelCase; a renamed key is still read, and a key that is no setting is named
// with the nearest one.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "desktop_options.h"
#include "settings_file.h"
#include "test_support.h"

using deskhost::DesktopOptions;
using deskhost::DesktopSettings;

namespace {

class GameSettingsKeysTest : public testing_support::EngineTest {
 protected:
  DesktopSettings loadWith(const std::string& json, std::vector<std::string> args = {}) {
    std::string path = tempDir + "/settings.json";
    testing_support::writeFile(path, json);
    DesktopSettings s;
    deskhost::SettingsFile(path).load(s);
    CLI::App app;
    DesktopOptions o;
    deskhost::addDesktopOptions(app, o);
    args.insert(args.begin(), "pretend-surgery");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    app.parse(static_cast<int>(argv.size()), argv.data());
    deskhost::applyOptions(o, s);
    return s;
  }
};

TEST_F(GameSettingsKeysTest, TheDesktopAsksGrownUpsByDefaultAndNothingElseIsOn) {
  DesktopSettings s = loadWith("{}");
  EXPECT_TRUE(s.game.parentalGate);
  EXPECT_FALSE(s.game.kiosk);
  EXPECT_FALSE(s.clickToCarry);
  EXPECT_EQ(s.language, "");
  EXPECT_FALSE(defaultGameSettings().parentalGate) << "the phone's host keeps its own gate";
}

TEST_F(GameSettingsKeysTest, TheFileSetsThemAndTheCommandLineWinsWhereItSpeaks) {
  const std::string file =
      R"({"parentalGate": false, "kiosk": true, "clickToCarry": true, "language": "fr"})";
  DesktopSettings s = loadWith(file);
  EXPECT_FALSE(s.game.parentalGate);
  EXPECT_TRUE(s.game.kiosk);
  EXPECT_TRUE(s.clickToCarry);
  EXPECT_EQ(s.language, "fr");

  s = loadWith(
      file, {"--parental-gate", "on", "--kiosk", "off", "--click-to-carry", "off", "--lang", "de"});
  EXPECT_TRUE(s.game.parentalGate);
  EXPECT_FALSE(s.game.kiosk);
  EXPECT_FALSE(s.clickToCarry);
  EXPECT_EQ(s.language, "de");
}

TEST_F(GameSettingsKeysTest, AValueOfTheWrongKindKeepsTheDefaultAfterOneLine) {
  DesktopSettings s = loadWith(R"({"kiosk": "yes", "language": 7})");
  EXPECT_FALSE(s.game.kiosk);
  EXPECT_EQ(s.language, "");
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(GameSettingsKeysTest, EveryKeyIsCamelCaseAndTheOldIdleHintsNameIsStillRead) {
  for (const deskhost::SettingsKey& key : deskhost::settingsKeys())
    EXPECT_TRUE(std::regex_match(key.name, std::regex("[a-z]+([A-Z][a-z]*)*"))) << key.name;
  EXPECT_FALSE(loadWith(R"({"idleHints": false})").game.idleHints);
  EXPECT_FALSE(loadWith(R"({"idle_hints": false})").game.idleHints);
  EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(GameSettingsKeysTest, AKeyThatIsNoSettingCostsOneLineNamingItAndTheNearestKey) {
  struct Case {
    const char* key;
    const char* nearest;
  } cases[] = {{"clicktocarry", "clickToCarry"},
               {"idleHint", "idleHints"},
               {"full_screen", "fullscreen"},
               {"parental-gate", "parentalGate"},
               {"lang", "language"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    lines.clear();
    DesktopSettings s = loadWith(std::string("{\"") + c.key + "\": true}");
    EXPECT_FALSE(s.clickToCarry);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(std::string("\"") + c.key + "\" in"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(std::string("the nearest is \"") + c.nearest + "\""), std::string::npos)
        << lines[0];
  }
}

}  // namespace
