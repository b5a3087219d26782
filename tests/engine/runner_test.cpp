// The runner: script reading, option errors, and a scripted headless run of the demo.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "runtime/script.h"
#include "test_support.h"

using namespace runtime;

namespace {

using DemoRun = testing_support::CommandResult;

// Every option travels in one string, separated by spaces, and the tests read the exit code and
// the printed text from the result.
DemoRun runDemo(const std::string& args) {
  return testing_support::runCommand(std::string(PS_DEMO_BIN) + " " + args);
}

TEST(ScriptTest, ReadsEveryEventKind) {
  std::string err;
  // Ten lines go in and eight events come out: the comment line and the blank line give none, and
  // the text after "22" on the fourth line is dropped.
  auto s = parseScript(
      "# a comment\n0.5 down 10 20\n0.6 move 11.5 21\n0.7 up 12 22 # trailing\n\n"
      "1 cancel 0 0\n2 key back\n3 background\n4 foreground\n5 alert yes\n",
      "t.txt", &err);
  ASSERT_TRUE(s) << err;
  ASSERT_EQ(s->events.size(), 8u);
  EXPECT_EQ(s->events[1].type, ScriptEvent::Type::Move);
  EXPECT_FLOAT_EQ(s->events[1].x, 11.5f);
  EXPECT_EQ(s->events[7].answer, "yes");
  EXPECT_EQ(s->events[2].line, 4);
}

TEST(ScriptTest, ABadLineNamesTheFileAndTheLine) {
  struct Case {
    const char* text;
    const char* expect;
  } cases[] = {
      {"0.5 down 10\n", "t.txt:1:"},
      {"\n\nabc down 1 2\n", "t.txt:3:"},
      {"1 jump 1 2\n", "unknown event \"jump\""},
      {"2 down 1 1\n1 up 1 1\n", "t.txt:2: events must be in time order"},
      {"1 key home\n", "t.txt:1:"},
      {"1 alert maybe\n", "t.txt:1:"},
      {"-1 down 1 1\n", "t.txt:1:"},
      {"1 down 1 nan\n", "t.txt:1:"},
      {"nan down 1 1\n", "t.txt:1:"},
      {"0 down 1 1\ninf up 1 1\n", "t.txt:2:"},
      {"1 move 1e39 1\n", "t.txt:1:"},
      {"1 up 1 -inf\n", "t.txt:1:"},
      {"1\n", "t.txt:1:"},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.text);
    std::string err;
    EXPECT_FALSE(parseScript(c.text, "t.txt", &err));
    EXPECT_NE(err.find(c.expect), std::string::npos) << err;
  }
}

TEST(RunnerTest, WrongOptionsAndBadScriptsExitWithCodeTwo) {
  std::string dir = testing_support::makeTempDir();
  testing_support::writeFile(dir + "/bad.txt", "0.1 down 1 1\n0.2 wiggle\n");
  // Opening a fifo for reading waits until someone writes to it, so the runner has to look at the
  // file's type first or this case would hang.
  mkfifo((dir + "/fifo.txt").c_str(), 0644);
  std::string big(kMaxScriptBytes + 1, '\n');
  testing_support::writeFile(dir + "/big.txt", big);
  struct Case {
    std::string args;
    const char* expect;
  } cases[] = {
      {"--no-such-option", "--no-such-option"},
      {"--frame 12", "--frame"},
      {"--until abc", "--until"},
      {"--screenshot nocolon", "--screenshot"},
      {"--script " + dir + "/absent.txt", "absent.txt"},
      {"--headless --script " + dir + "/bad.txt", "bad.txt:2:"},
      {"--until nan", "--until"},
      {"--until inf", "--until"},
      {"--until 1e999", "--until"},
      {"--screenshot nan:a.png", "--screenshot"},
      {"--screenshot inf:a.png", "--screenshot"},
      {"--frame 99999999999x1", "--frame"},
      {"--frame 768x1024x", "--frame"},
      {"--headless --script " + dir + "/fifo.txt", "fifo.txt: is not a regular file"},
      {"--headless --script /dev/zero", "/dev/zero: is not a regular file"},
      {"--headless --script " + dir, "is actually a directory"},
      {"--headless --script " + dir + "/big.txt",
       "big.txt:67108865: longer than 64 MB, more than a script may hold"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.args);
    DemoRun r = runDemo(c.args);
    // Code 2 is shared by wrong options and unreadable scripts alike; the printed text tells them
    // apart.
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find(c.expect), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("scene:"), std::string::npos);                   // nothing ran
    EXPECT_LT(std::count(r.out.begin(), r.out.end(), '\n'), 4) << r.out;  // short, no option list
  }
}

TEST(RunnerTest, ScriptedHeadlessDemoDragsDropsAndFadesToTheSecondScene) {
  std::string dir = testing_support::makeTempDir();
  testing_support::writeFile(dir + "/s.txt",
                             "0.5 down 384 512\n0.6 move 400 500\n0.7 move 500 400\n"
                             "0.8 up 520 380\n1.0 key back\n");
  // The store and the recording both go into the temporary folder, and the run ends at 5 seconds,
  // well past the last event at 1.0.
  DemoRun r = runDemo("--headless --script " + dir + "/s.txt --until 5 --log-time --store " + dir +
                      "/store.json --record " + dir + "/rec.txt");
  EXPECT_EQ(r.code, 0) << r.out;
  // The first scene is logged one frame in: 1/60 of a second is 0.0167, printed as 0.017.
  EXPECT_NE(r.out.find("0.017 scene: DemoFirst"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("0.800 demo: dropped at (520, 380)"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("1.000 scene: DemoSecond"), std::string::npos) << r.out;
  // The recording replays to the same result.
  std::string rec = testing_support::readFile(dir + "/rec.txt");
  // Recorded times have three decimals and coordinates one, so "0.8 up 520 380" comes back as
  // "0.800 up 520.0 380.0".
  EXPECT_NE(rec.find("0.800 up 520.0 380.0"), std::string::npos) << rec;
  // Two seconds are enough for the replay, since the last recorded input is the key at 1.0.
  DemoRun again = runDemo("--headless --script " + dir + "/rec.txt --until 2 --log-time --store " +
                          dir + "/store.json");
  EXPECT_NE(again.out.find("0.800 demo: dropped at (520, 380)"), std::string::npos);
}

}  // namespace
