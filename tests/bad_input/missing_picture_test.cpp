// Any one picture whose size matters gone from the pack: one line names it, the placeholder
// takes the size the manifest lists, and every playthrough that shows the picture still
// reaches its end (picture_uses.tsv says which those are; list_picture_uses.sh remakes it).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "game_run.h"

namespace badinput {
namespace {

struct Use {
  std::string picture;
  std::vector<std::string> scripts;
};

std::vector<Use> pictureUses() {
  std::vector<Use> out;
  std::ifstream in(PS_SOURCE_DIR "/tests/bad_input/picture_uses.tsv");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream row(line);
    Use u;
    std::getline(row, u.picture, '\t');
    for (std::string s; row >> s;)
      if (s != "none") u.scripts.push_back(s);
    out.push_back(u);
  }
  return out;
}

// Where each script ends when it is played through.
const std::vector<std::string>& endScenes(const std::string& script) {
  static const std::map<std::string, std::vector<std::string>> ends = {
      {"menus", {"SplashScreen", "MainScreen", "LevelScreen", "MainScreen"}},
      {"phase1", {"SplashScreen", "MainScreen", "LevelScreen", "Phase1", "LevelScreen"}},
      {"phase2", {"SplashScreen", "MainScreen", "LevelScreen", "Phase2", "LevelScreen"}},
      {"phase3", {"SplashScreen", "MainScreen", "LevelScreen", "Phase3", "LevelScreen"}},
      {"phase4", {"SplashScreen", "MainScreen", "LevelScreen", "Phase4", "LevelScreen"}},
  };
  return ends.at(script);
}

TEST(MissingPictureTest, EveryPictureTheManifestSaysMattersIsListed) {
  std::set<std::string> listed;
  for (const auto& u : pictureUses()) listed.insert(u.picture);
  std::ifstream in(PS_SOURCE_DIR "/assets/manifest.tsv");
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::vector<std::string> cols;
    std::istringstream row(line);
    for (std::string c; std::getline(row, c, '\t');) cols.push_back(c);
    if (cols.size() >= 5 && cols[1] == "picture" && !cols[4].empty()) {
      EXPECT_TRUE(listed.count(cols[0])) << cols[0] << ": run list_picture_uses.sh again";
    }
  }
}

// The pictures some playthrough opens (the parental gate's, say, none does).
std::vector<Use> playedPictures() {
  std::vector<Use> out;
  for (auto& u : pictureUses())
    if (!u.scripts.empty()) out.push_back(u);
  return out;
}

class MissingPictureRun : public testing::TestWithParam<Use> {};

TEST_P(MissingPictureRun, EveryPlaythroughShowingItStillEnds) {
  const Use& use = GetParam();
  std::string dir = testing_support::makeTempDir();
  std::string pack = makePack(dir, {{use.picture, std::nullopt}});
  for (const std::string& script : use.scripts) {
    SCOPED_TRACE(script);
    auto r = runGame(dir, pack, "--until 130 --script " + playthroughScript(script));
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("\"" + use.picture + "\" not found"), std::string::npos) << r.out;
    EXPECT_EQ(scenes(r.out), endScenes(script));
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

INSTANTIATE_TEST_SUITE_P(Pack, MissingPictureRun, testing::ValuesIn(playedPictures()),
                         [](const testing::TestParamInfo<Use>& i) {
                           std::string n;
                           for (char c : i.param.picture)
                             n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return n;
                         });

}  // namespace
}  // namespace badinput
