// The desktop settings file: defaults when absent, values read through the key table, bad
// values and broken files costing one line each, changes written back with unknown keys kept.
#include <gtest/gtest.h>

#include <algorithm>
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

// Exercises reading and saving of the settings file inside a temporary folder. A typical test
// writes some text, loads it into `before`, changes a copy called `after`, and passes both to
// saveChanges, which works out from the pair what has to go into the file. The result is then
// judged by three things: the returned bool, the file's contents and the lines logged. Those lines
// add up over a whole test, so a test that counts them per step clears them first.
class SettingsFileTest : public testing_support::EngineTest {
 protected:
  std::string path() const { return tempDir + "/config/pretend-surgery/settings.json"; }
  // Goes through the fixture's own `file`, so a later file.saveChanges is made by the same object
  // that did the loading.
  DesktopSettings load() {
    DesktopSettings s;
    file.load(s);
    return s;
  }
  // Makes the parent folder as well, so a test about a missing folder must not call this before it
  // saves.
  void write(const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path()).parent_path());
    writeFile(path(), text);
  }
  // The folder has to exist, or the iterator throws. Its order is unspecified, hence the sort. The
  // prefix must stand at position 0, and settings.json itself does not match.
  std::vector<std::string> brokenCopies() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(tempDir + "/config/pretend-surgery"))
      if (e.path().filename().string().find("settings.json.broken-") == 0)
        out.push_back(e.path().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  // One run: the file read, the window made 640 wide, the changes written back.
  bool runThatResizesTheWindow() {
    // A new object for each run, as in a new launch: nothing remembered from an earlier run can
    // help this one.
    SettingsFile f(path());
    DesktopSettings before;
    f.load(before);
    DesktopSettings after = before;
    after.window.width = 640;
    return f.saveChanges(before, after);
  }
  void SetUp() override {
    EngineTest::SetUp();
    file = SettingsFile(path());
  }
  // Replaced in SetUp, because path() needs the temporary folder.
  SettingsFile file{""};
};

TEST_F(SettingsFileTest, NoFileGivesTheDefaultsAndNothingIsWrittenUntilSomethingChanges) {
  DesktopSettings s = load();
  EXPECT_EQ(s.window.width, 0);
  EXPECT_FALSE(s.window.fullscreen);
  EXPECT_EQ(s.game.gameStorePage, defaultGameSettings().gameStorePage);
  // Saving with no difference counts as success although no file appears.
  EXPECT_TRUE(file.saveChanges(s, s));
  EXPECT_FALSE(std::filesystem::exists(path()));
  EXPECT_TRUE(lines.empty());
}

TEST_F(SettingsFileTest, ChangesAreWrittenIntoAFolderMadeForThemAndReadBack) {
  DesktopSettings before = load(), after = before;
  after.window = {900, 700, true};
  ASSERT_TRUE(file.saveChanges(before, after));
  json j = json::parse(readFile(path()));
  // Compares the whole object: settings that did not change, such as the language, must not be
  // written out as defaults.
  EXPECT_EQ(j, json({{"windowWidth", 900}, {"windowHeight", 700}, {"fullscreen", true}}));
  // A second object, so the values can only have come from the disk.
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
  // Only this field differs between the two, so the 500 and the kiosk key must come through from
  // the file itself.
  after.window.fullscreen = true;
  ASSERT_TRUE(file.saveChanges(before, after));
  EXPECT_EQ(json::parse(readFile(path())),
            json({{"kiosk", true}, {"windowWidth", 500}, {"fullscreen", true}}));
}

TEST_F(SettingsFileTest, AValueOfTheWrongTypeCostsOneLineAndKeepsTheDefault) {
  // 1e40 is far beyond any int and 3.5 would lose its fraction, so both are refused rather than
  // converted; likewise 1 is not taken for true.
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
    lines.clear();
    write(c.text);
    DesktopSettings s = load();
    EXPECT_EQ(s.window.width, 0);
    EXPECT_FALSE(s.window.fullscreen);
    // The first count proves there is a single line in all, the second that this line gives the
    // expected reason.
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
  auto aside = brokenCopies();
  ASSERT_EQ(aside.size(), 1u);
  // The copy must hold the old bytes exactly, so that whoever wrote the file can still repair it.
  EXPECT_EQ(readFile(aside[0]), "{ not json");
  EXPECT_EQ(json::parse(readFile(path()))["windowWidth"], 640);
}

TEST_F(SettingsFileTest, AFolderWhereTheFileShouldBeIsLeftAloneWithOneLine) {
  // Creates a folder at the file's own path, not just its parents.
  std::filesystem::create_directories(path());
  DesktopSettings before = load(), after = before;
  after.window.width = 640;
  EXPECT_FALSE(file.saveChanges(before, after));
  EXPECT_TRUE(std::filesystem::is_directory(path()));
  // Counts load and save together: the two calls may log one line between them.
  EXPECT_EQ(countLogged("settings: "), 1);
}

TEST_F(SettingsFileTest, AFolderThatCannotBeMadeCostsOneLineAndTheGameGoesOn) {
  // A plain file takes the name of a parent folder, so creating the folders below it must fail.
  writeFile(tempDir + "/config", "a file, not a folder");
  DesktopSettings before = load(), after = before;
  after.window.width = 640;
  EXPECT_FALSE(file.saveChanges(before, after));
  EXPECT_EQ(countLogged("settings: "), 1);
  EXPECT_EQ(readFile(tempDir + "/config"), "a file, not a folder");
}

TEST_F(SettingsFileTest, WrittenBackCompactlyWithUnknownKeysAsTheyWere) {
  json notes = {{"class", "3b"}, {"rooms", json::array({1, 2, {{"nested", {1, 2, 3}}}})}};
  std::string text = "{\n  \"kiosk\": true,\n  \"notes\": " + notes.dump(4) + "\n}\n";
  write(text);
  ASSERT_TRUE(runThatResizesTheWindow());
  std::string now = readFile(path());
  EXPECT_LT(now.size(), text.size());
  // The first newline must be the last character. With none at all, find gives npos, which fails
  // too.
  EXPECT_EQ(now.find("\n"), now.size() - 1);  // one line
  json j = json::parse(now);
  EXPECT_EQ(j["notes"], notes);
  EXPECT_EQ(j["kiosk"], true);
  EXPECT_EQ(j["windowWidth"], 640);
}

TEST_F(SettingsFileTest, WhatAnotherWindowWroteMeanwhileIsKept) {
  write(R"({"windowWidth": 500})");
  DesktopSettings before = load(), after = before;
  after.window.fullscreen = true;
  // Written between load and save, so `before` knows nothing of the other window's keys. They
  // survive only if saveChanges reads the file again and changes just fullscreen in it; language
  // is equal in `before` and `after`, so "de" must stay.
  write(R"({"windowWidth": 500, "language": "de", "fromTheOther": 1})");
  ASSERT_TRUE(file.saveChanges(before, after));
  EXPECT_EQ(
      json::parse(readFile(path())),
      json({{"windowWidth", 500}, {"language", "de"}, {"fromTheOther", 1}, {"fullscreen", true}}));
}

TEST_F(SettingsFileTest, ASymlinkIsFollowedAndStaysALink) {
  std::string real = tempDir + "/real.json";
  writeFile(real, R"({"kiosk": true})");
  std::filesystem::create_directories(std::filesystem::path(path()).parent_path());
  std::filesystem::create_symlink(real, path());
  ASSERT_TRUE(runThatResizesTheWindow());
  EXPECT_TRUE(std::filesystem::is_symlink(path()));
  // Read through the real path, to show that the new width reached the target and not a file put
  // in place of the link.
  EXPECT_EQ(json::parse(readFile(real)), json({{"kiosk", true}, {"windowWidth", 640}}));
}

TEST_F(SettingsFileTest, NothingLargerThanTheGameReadsIsWritten) {
  // The text around the n's is 11 + 2 characters, so the file is 17 bytes under the limit and
  // still loads. The 100-character language set below pushes the result over it, and the save must
  // refuse and leave the old file as it was.
  std::string big = R"({"notes": ")" + std::string(SettingsFile::kMaxFileBytes - 30, 'n') + "\"}";
  write(big);
  lines.clear();
  SettingsFile f(path());
  DesktopSettings before;
  f.load(before);
  DesktopSettings after = before;
  after.language = std::string(100, 'x');
  EXPECT_FALSE(f.saveChanges(before, after));
  EXPECT_EQ(countLogged("more than the 1 MB the game reads"), 1);
  EXPECT_EQ(readFile(path()), big);
}

TEST_F(SettingsFileTest, EveryBrokenFileInTurnIsKeptAside) {
  // The second text needs its explicit length: 15 characters of JSON, the NUL and the x make 17,
  // whereas a plain C string would end at the NUL. The last is one byte over the limit.
  const std::string broken[] = {
      "[\"an array\"]", std::string("{\"kiosk\": true}\0x", 17),
      "{\"deep\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
      std::string(SettingsFile::kMaxFileBytes + 1, ' ')};
  // Matched to the texts above by index, so the two arrays must keep the same order.
  const char* why[] = {"not a JSON object", "a NUL byte", "nested deeper than 64 levels",
                       "larger than 1 MB"};
  for (size_t i = 0; i < std::size(broken); ++i) {
    SCOPED_TRACE(why[i]);
    write(broken[i]);
    lines.clear();
    ASSERT_TRUE(runThatResizesTheWindow());
    EXPECT_EQ(countLogged(why[i]), 1);
    EXPECT_EQ(countLogged("is kept as"), 1);
    // One more copy after each round: a later broken file must not overwrite an earlier copy.
    EXPECT_EQ(brokenCopies().size(), i + 1);
  }
  auto copies = brokenCopies();
  // Looks the copies up by content, since their sorted names need not follow the order of the
  // rounds.
  for (size_t i = 0; i < std::size(broken); ++i)
    EXPECT_NE(std::find_if(copies.begin(), copies.end(),
                           [&](const std::string& c) { return readFile(c) == broken[i]; }),
              copies.end())
        << why[i];
}

}  // namespace
