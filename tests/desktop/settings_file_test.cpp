// The desktop settings file: defaults when absent, values read through the key table, bad
// values and broken files costing one line each, changes written back with unknown keys kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "settings_file.h"
#include "test_support.h"

using deskhost::DesktopSettings;
using deskhost::SettingsFile;
using nlohmann::json;
using testing_support::readFile;
using testing_support::writeFile;

namespace {

// Puts text on disk under tempDir, loads it into a DesktopSettings, then passes a before and an
// after copy to saveChanges, which writes the keys that differ between the two. The same
// SettingsFile object serves the load and the save of a test, and the tests load before they save.
// Results are checked in the file itself and in the logged lines.
class SettingsFileTest : public testing_support::EngineTest {
 protected:
  std::string path() const { return tempDir + "/config/pretend-surgery/settings.json"; }
  DesktopSettings load() {
    DesktopSettings s;
    file.load(s);
    return s;
  }
  void write(const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path()).parent_path());
    writeFile(path(), text);
  }
  void SetUp() override {
    // The base set-up runs first because path() is built from tempDir. The empty path given to the
    // member is replaced here, before a test body runs.
    EngineTest::SetUp();
    file = SettingsFile(path());
  }
  SettingsFile file{""};
};

TEST_F(SettingsFileTest, NoFileGivesTheDefaultsAndNothingIsWrittenUntilSomethingChanges) {
  DesktopSettings s = load();
  EXPECT_EQ(s.window.width, 0);
  EXPECT_FALSE(s.window.fullscreen);
  EXPECT_EQ(s.game.gameStorePage, defaultGameSettings().gameStorePage);
  // Before and after are the same object, so nothing differs: success is returned and no file is
  // made.
  EXPECT_TRUE(file.saveChanges(s, s));
  EXPECT_FALSE(std::filesystem::exists(path()));
  EXPECT_TRUE(lines.empty());
}

TEST_F(SettingsFileTest, ChangesAreWrittenIntoAFolderMadeForThemAndReadBack) {
  DesktopSettings before = load(), after = before;
  after.window = {900, 700, true};
  ASSERT_TRUE(file.saveChanges(before, after));
  json j = json::parse(readFile(path()));
  // Comparing the whole object also proves that unchanged settings, such as gameStorePage, are
  // left out of the file.
  EXPECT_EQ(j, json({{"windowWidth", 900}, {"windowHeight", 700}, {"fullscreen", true}}));
  // A second object has to get its values from disk, not from anything the first one remembers.
  SettingsFile again(path());
  DesktopSettings read;
  again.load(read);
  EXPECT_EQ(read.window.width, 900);
  EXPECT_EQ(read.window.height, 700);
  EXPECT_TRUE(read.window.fullscreen);
}

TEST_F(SettingsFileTest, IdleHintsAreOnUnlessTheFileSwitchesThemOff) {
  EXPECT_TRUE(load().game.idleHints);
  write(R"({"idle_hints": false})");
  EXPECT_FALSE(load().game.idleHints);
}

TEST_F(SettingsFileTest, KeysItDoesNotKnowAndValuesThatDidNotChangeAreKept) {
  write(R"({"kiosk": true, "windowWidth": 500, "fullscreen": false})");
  DesktopSettings before = load(), after = before;
  EXPECT_EQ(before.window.width, 500);
  after.window.fullscreen = true;
  ASSERT_TRUE(file.saveChanges(before, after));
  // Only fullscreen differs, yet windowWidth and kiosk must survive, so the save has to merge into
  // what the file holds.
  EXPECT_EQ(json::parse(readFile(path())),
            json({{"kiosk", true}, {"windowWidth", 500}, {"fullscreen", true}}));
}

TEST_F(SettingsFileTest, AValueOfTheWrongTypeCostsOneLineAndKeepsTheDefault) {
  // 1e40 lies far beyond the 64-bit range and 3.5 has a fraction, so both fail as whole numbers. A
  // number is not taken as a boolean either, so 1 does not switch fullscreen on.
  struct Case {
    const char* text;
    const char* line;
  } cases[] = {
      {R"({"windowWidth": "wide"})", "\"windowWidth\" in"},
      {R"({"windowWidth": 1e40})", "is not a whole number"},
      {R"({"windowWidth": 3.5})", "is not a whole number"},
      {R"({"fullscreen": 1})", "is not true or false"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Cleared so that the counts below cover one case only.
    lines.clear();
    write(c.text);
    DesktopSettings s = load();
    EXPECT_EQ(s.window.width, 0);
    EXPECT_FALSE(s.window.fullscreen);
    EXPECT_EQ(countLogged("settings: "), 1);
    EXPECT_EQ(countLogged(c.line), 1);
  }
}

TEST_F(SettingsFileTest, ABrokenFileIsKeptAsideBeforeTheNewOneIsWritten) {
  write("{ not json");
  DesktopSettings before = load(), after = before;
  EXPECT_EQ(countLogged("is unreadable"), 1);
  after.window.width = 640;
  ASSERT_TRUE(file.saveChanges(before, after));
  EXPECT_EQ(readFile(path() + ".broken"), "{ not json");
  EXPECT_EQ(json::parse(readFile(path()))["windowWidth"], 640);
}

TEST_F(SettingsFileTest, AFolderWhereTheFileShouldBeIsLeftAloneWithOneLine) {
  std::filesystem::create_directories(path());
  DesktopSettings before = load(), after = before;
  after.window.width = 640;
  EXPECT_FALSE(file.saveChanges(before, after));
  EXPECT_TRUE(std::filesystem::is_directory(path()));
  // One line covers the load and the failed save together.
  EXPECT_EQ(countLogged("settings: "), 1);
}

TEST_F(SettingsFileTest, AFolderThatCannotBeMadeCostsOneLineAndTheGameGoesOn) {
  // A plain file named config keeps config/pretend-surgery from being created below it.
  writeFile(tempDir + "/config", "a file, not a folder");
  DesktopSettings before = load(), after = before;
  after.window.width = 640;
  EXPECT_FALSE(file.saveChanges(before, after));
  EXPECT_EQ(countLogged("settings: "), 1);
  EXPECT_EQ(readFile(tempDir + "/config"), "a file, not a folder");
}

}  // namespace
