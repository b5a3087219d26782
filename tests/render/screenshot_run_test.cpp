// Whole runs of the demo: --screenshot writes the frames asked for, an unwritable path costs
// one log line and the run goes on, and a missing display or GL device is exit code 3.
#include <filesystem>
#include <set>

#include "engine/io/image_decoder.h"
#include "test_support.h"

namespace {

using DemoRun = testing_support::CommandResult;

// Starts the demo as a separate process and judges it by its exit code, its output and the PNG
// files it leaves. Environment settings go before the program's path in the shell command, so they
// apply to that run alone. Screenshots that should succeed go to the fixture's temporary folder,
// which is removed after each test.
DemoRun demo(const std::string& env, const std::string& args) {
  return testing_support::runCommand(env + " " + PS_DEMO_BIN + " " + args);
}

class ScreenshotRunTest : public testing_support::EngineTest {};

TEST_F(ScreenshotRunTest, WritesTheFrameShownAtEachTimeAskedFor) {
  std::string a = tempDir + "/a.png", b = tempDir + "/b.png";
  // The later time is given first, so the run must not depend on the order of the options.
  DemoRun r = demo("", "--headless --until 2 --screenshot 1:" + a + " --screenshot 0.5:" + b);
  ASSERT_EQ(r.code, 0) << r.out;
  for (const auto& f : {a, b}) {
    SCOPED_TRACE(f);
    std::string why;
    auto img = engine::decodePngFile(f, &why);
    ASSERT_TRUE(img) << why;
    EXPECT_EQ(img->width, 768);
    EXPECT_EQ(img->height, 1024);
    // A picture, not an empty frame: many colours, every pixel opaque.
    std::set<uint32_t> colours;
    bool opaque = true;
    // Samples every 97th pixel, about 8100 of 786432. As 97 shares no factor with the width of
    // 768, the samples move across the columns from row to row.
    for (size_t i = 0; i < img->rgba.size(); i += 4 * 97) {
      colours.insert(img->rgba[i] << 16 | img->rgba[i + 1] << 8 | img->rgba[i + 2]);
      opaque = opaque && img->rgba[i + 3] == 255;
    }
    EXPECT_GT(colours.size(), 50u);
    EXPECT_TRUE(opaque);
  }
}

TEST_F(ScreenshotRunTest, AFrameSizeGivesScreenshotsOfThatSize) {
  std::string f = tempDir + "/small.png";
  DemoRun r = demo("", "--headless --frame 384x512 --until 0.2 --screenshot 0.1:" + f);
  ASSERT_EQ(r.code, 0) << r.out;
  auto img = engine::decodePngFile(f, nullptr);
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width, 384);
  EXPECT_EQ(img->height, 512);
}

TEST_F(ScreenshotRunTest, AnUnwritablePathCostsOneLineAndTheRunGoesOn) {
  std::string ok = tempDir + "/ok.png";
  // The failing shot comes first, at 0.2 s, so the file from 0.5 s proves that the run went on.
  DemoRun r = demo(
      "", "--headless --until 1 --screenshot 0.2:/no/such/folder/x.png --screenshot 0.5:" + ok);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("screenshot: /no/such/folder/x.png not written"), std::string::npos)
      << r.out;
  EXPECT_TRUE(std::filesystem::exists(ok));
}

TEST_F(ScreenshotRunTest, NoDisplayOrNoGLDeviceIsExitCodeThree) {
  // The first two cases leave SDL no display, with the x11 driver forced and then with the choice
  // left to SDL. The third is headless and needs none, but its EGL vendor file does not exist, so
  // creating the GL context is what fails.
  struct Case {
    const char* env;
    const char* args;
    const char* says;
  } cases[] = {
      {"env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11", "--until 1", "no display"},
      {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--until 1", "no display"},
      {"__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json",
       "--headless --until 1 --screenshot 0.5:/tmp/never.png", "no GL context"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.env);
    DemoRun r = demo(c.env, c.args);
    EXPECT_EQ(r.code, 3) << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("scene:"), std::string::npos) << "nothing ran";
  }
}

}  // namespace
