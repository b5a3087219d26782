// What the game says on the command line: --help in a few readable parts, short messages for
// wrong values, and the game's debug lines only with --verbose while headless runs keep the
// runner's lines (a window's quiet start is tested under Xvfb, in tests/window).
#include <gtest/gtest.h>

#include <sstream>

#include "test_support.h"

namespace {

using testing_support::runCommand;

class MessagesTest : public testing_support::EngineTest {
 protected:
  // Points both XDG folders into the temp folder, so a run touches neither the saves nor the
  // settings of the user. It does not add --headless; a call that really starts the game must pass
  // it.
  testing_support::CommandResult game(const std::string& args) {
    return runCommand("env XDG_DATA_HOME=" + tempDir + " XDG_CONFIG_HOME=" + tempDir +
                      " " PS_GAME_BIN " " + args);
  }
};

TEST_F(MessagesTest, HelpSaysWhatTheGameIsTheKeysAndWhereTheSaveFileLives) {
  auto r = game("--help");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Usage: pretend-surgery [OPTION]...");
  EXPECT_NE(r.out.find("Pretend Surgery, a children's game"), std::string::npos) << r.out;
  for (const char* part :
       {"Keys:", "Escape", "F11 or Alt+Enter", "gamepad", "\nOptions:\n",
        "Options for tests and demonstrations:", "  --frame WxH  ", "  --fullscreen on|off  ",
        "~/.local/share/pretend-surgery/UserDefault.json", "--verbose", "\nFiles:\n"})
    EXPECT_NE(r.out.find(part), std::string::npos) << part;
  // What the option parser would add on its own: type names and validator notation.
  for (const char* noise : {"TEXT", "INT", "FLOAT", "BOOLEAN", "in [", "TEXT:FILE", "Display program"})
    EXPECT_EQ(r.out.find(noise), std::string::npos) << noise;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

TEST_F(MessagesTest, AWrongValueGetsAShortMessageNamingIt) {
  for (const char* args : {"--mount-delay -2", "--mount-delay nan", "--mount-delay 1e999",
                           "--frame 0x0", "--seed 99999999999"}) {
    auto r = game(args);
    EXPECT_EQ(r.code, 2) << args;
    // The option is the text up to the first space: "--seed 99999999999" gives "--seed", which the
    // message must repeat.
    std::string option = std::string(args).substr(0, std::string(args).find(' '));
    EXPECT_NE(r.out.find(option), std::string::npos) << r.out;
    // The limit keeps the full help text from being printed along with the error.
    EXPECT_LT(r.out.size(), 200u) << r.out;
  }
}

TEST_F(MessagesTest, TheGamesDebugLinesNeedVerboseAndHeadlessRunsKeepTheRunnersLines) {
  auto quiet = game("--headless --until 4 --store " + tempDir + "/s.json");
  auto verbose = game("--headless --until 4 --verbose --store " + tempDir + "/s.json");
  ASSERT_EQ(quiet.code, 0) << quiet.out;
  for (const auto* r : {&quiet, &verbose}) {
    EXPECT_NE(r->out.find("scene: MainScreen"), std::string::npos) << r->out;
    EXPECT_NE(r->out.find("host: hideMore()"), std::string::npos) << r->out;
  }
  EXPECT_EQ(quiet.out.find("getMountFilePath"), std::string::npos) << quiet.out;
  EXPECT_EQ(quiet.out.find("main: start-up hook"), std::string::npos) << quiet.out;
  EXPECT_NE(verbose.out.find("getMountFilePath : "), std::string::npos) << verbose.out;
}

}  // namespace
