// Where the asset pack is looked for, in order, and what counts as one.
#include <gtest/gtest.h>

#include <filesystem>

#include "pack_search.h"
#include "test_support.h"

using deskhost::PackPlaces;

namespace {

// Feeds fixed PackPlaces values to packCandidates and compares the ordered list of folders it
// returns, so the home and /usr paths need not exist. The last test works on real folders under
// tempDir instead: findPack walks the candidates and returns the first that holds a DATA folder,
// or nullopt when none does.
class PackSearchTest : public testing_support::EngineTest {
 protected:
  PackPlaces places() const {
    return {"/opt/ps/share/pretend-surgery", "/a/share:relative/dir:/b/share",
            "/home/u/build/release/pretend-surgery", "/home/u/build/release", "/home/u/src/assets"};
  }
};

TEST_F(PackSearchTest, ThePrefixThenTheDataDirsThenBesideTheBinaryThenTheSourceTree) {
  // relative/dir gives no candidate, as only absolute data folders count. The fourth entry comes
  // from the binary: its folder /home/u/build/release steps up to /home/u/build, then down to
  // share/pretend-surgery.
  std::vector<std::string> want = {
      "/opt/ps/share/pretend-surgery",       "/a/share/pretend-surgery", "/b/share/pretend-surgery",
      "/home/u/build/share/pretend-surgery", "/home/u/build/release",    "/home/u/src/assets"};
  EXPECT_EQ(deskhost::packCandidates(places()), want);
}

TEST_F(PackSearchTest, AnInstalledBinaryNeverLooksInTheSourceTree) {
  PackPlaces p = places();
  p.binary = "/usr/games/pretend-surgery";
  p.xdgDataDirs.clear();
  // Empty data dirs fall back to /usr/local/share and /usr/share. /usr/share/pretend-surgery comes
  // up again from the binary in /usr/games, and the repeat stays in the list.
  std::vector<std::string> want = {"/opt/ps/share/pretend-surgery",
                                   "/usr/local/share/pretend-surgery", "/usr/share/pretend-surgery",
                                   "/usr/share/pretend-surgery", "/usr/games"};
  EXPECT_EQ(deskhost::packCandidates(p), want);
  for (const char* copy : {"/home/u/build/release-copy/pretend-surgery",
                           "/home/u/build/release/tests/prefix/bin/pretend-surgery"}) {
    p.binary = copy;  // a copy beside or inside the build folder is an installed one
    EXPECT_NE(deskhost::packCandidates(p).back(), "/home/u/src/assets") << copy;
  }
}

TEST_F(PackSearchTest, TheFirstFolderWithADataFolderWinsAndADataFileIsPassedOver) {
  namespace fs = std::filesystem;
  fs::create_directories(tempDir + "/one");
  testing_support::writeFile(tempDir + "/one/DATA", "a file");
  fs::create_directories(tempDir + "/two/pretend-surgery/DATA");
  PackPlaces p{tempDir + "/one", tempDir + "/none:" + tempDir + "/two", "", "", ""};
  EXPECT_EQ(deskhost::findPack(p), tempDir + "/two/pretend-surgery");
  EXPECT_EQ(countLogged("/one/DATA is not a folder"), 1);
  p.xdgDataDirs = tempDir + "/none";
  EXPECT_EQ(deskhost::findPack(p), std::nullopt);
}

}  // namespace
