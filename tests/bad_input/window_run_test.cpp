// The cases of the bad-input table that need a window: the settings file is written back only
// at the end of a window run, and only a window run has a sound device that decodes effects.
// Each is the game binary in a window under the private X server the window tests start
// (skipped where there is no display).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "game_run.h"

namespace badinput {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::readFile;
using testing_support::writeFile;

struct WindowCase {
  const char* name;
  // The settings file's text for each run in turn (empty: the file is left as it is).
  std::vector<std::string> settings;
  const char* line;  // part of the one line each run says ("" for none)
  // Afterwards: what must hold of the settings file (and its copies) in dir.
  std::function<void(const std::string& dir)> check;
  std::map<std::string, std::optional<std::string>> pack = {};
};

std::string nested(size_t depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

// `bytes` of a pretty-printed file with kiosk on and a grown-up's notes the game does not know.
std::string schoolFile(size_t bytes) {
  json notes = json::array();
  while (notes.dump(2).size() < bytes) notes.push_back({{"room", notes.size()}, {"note", "ok"}});
  return json({{"kiosk", true}, {"notes", notes}}).dump(2);
}

std::vector<std::string> brokenCopies(const std::string& dir) {
  std::vector<std::string> out;
  for (const std::string& f : badinput::brokenCopies(dir, "settings.json"))
    out.push_back(readFile(f));
  std::sort(out.begin(), out.end());
  return out;
}

json settingsIn(const std::string& dir) {
  return json::parse(readFile(dir + "/settings.json"), nullptr, false);
}

const WindowCase kCases[] = {
    {"settings_nested_100000_deep",
     {R"({"kiosk": true, "x": )" + nested(100000) + "}"},
     "(nested deeper than 64 levels)",
     [](const std::string& d) {
       EXPECT_EQ(brokenCopies(d),
                 std::vector<std::string>{R"({"kiosk": true, "x": )" + nested(100000) + "}"});
       EXPECT_TRUE(settingsIn(d).contains("windowWidth"));
     }},
    // The school's notes are no setting: one line names the key, and it is kept.
    {"settings_10_kb_with_an_unknown_nested_key",
     {schoolFile(10000)},
     "\"notes\" in ",
     [](const std::string& d) {
       EXPECT_LT(readFile(d + "/settings.json").size(), 10000u);
       json j = settingsIn(d);
       EXPECT_EQ(j["notes"], json::parse(schoolFile(10000))["notes"]);
       EXPECT_TRUE(j.contains("windowWidth"));
     }},
    {"settings_of_a_school_300_kb_read_again",
     {schoolFile(300000), ""},
     "\"notes\" in ",
     [](const std::string& d) {
       EXPECT_LT(readFile(d + "/settings.json").size(), size_t{300000});
       EXPECT_EQ(settingsIn(d)["kiosk"], true);
     }},
    {"settings_a_symlink",
     {R"({"kiosk": true})"},
     "",
     [](const std::string& d) {
       EXPECT_TRUE(fs::is_symlink(d + "/settings.json"));
       json j = json::parse(readFile(d + "/real-settings.json"), nullptr, false);
       EXPECT_EQ(j["kiosk"], true);
       EXPECT_TRUE(j.contains("windowWidth"));
     }},
    {"settings_broken_twice_in_turn",
     {"[\"first\"]", "{\"second\": "},
     "is kept as",
     [](const std::string& d) {
       EXPECT_EQ(brokenCopies(d), (std::vector<std::string>{"[\"first\"]", "{\"second\": "}));
     }},
    {"effect_that_lasts_two_minutes",
     {""},
     "lasts 112 s, longer than a sound effect may (30 s)",
     [](const std::string&) {},
     {{"PARTICLE 1.mp3", silentWav(112)}}},
};

class WindowRun : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowRun, SaysSoInOneLineAndKeepsTheSettings) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no display (the suite runs these under Xvfb)";
  const WindowCase& c = GetParam();
  std::string dir = testing_support::makeTempDir();
  std::string pack = c.pack.empty() ? std::string() : makePack(dir, c.pack);
  std::string settings = dir + "/settings.json";
  if (std::string(c.name) == "settings_a_symlink")
    fs::create_symlink(dir + "/real-settings.json", settings);
  writeFile(dir + "/s.txt", "5.50 down 133 558\n5.55 up 133 558\n");
  // The effect plays when the play button is pressed; the settings need only a short run.
  std::string run = c.pack.empty() ? "--until 1" : "--until 6 --script " + dir + "/s.txt";
  for (const std::string& text : c.settings) {
    if (!text.empty())
      writeFile(fs::is_symlink(settings) ? dir + "/real-settings.json" : settings, text);
    auto r = runWindowGame(dir, pack, run);
    EXPECT_EQ(r.code, 0) << r.out;
    if (*c.line) {
      size_t at = r.out.find(c.line);
      EXPECT_NE(at, std::string::npos) << r.out;
      if (at != std::string::npos) {
        EXPECT_EQ(r.out.find(c.line, at + 1), std::string::npos) << r.out;
      }
    } else {
      EXPECT_EQ(r.out.find("settings: "), std::string::npos) << r.out;
    }
  }
  c.check(dir);
  std::error_code ec;
  fs::remove_all(dir, ec);
}

INSTANTIATE_TEST_SUITE_P(WindowFindings, WindowRun, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<WindowCase>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace
}  // namespace badinput
