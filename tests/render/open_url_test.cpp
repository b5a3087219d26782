// The desktop's web pages: with no xdg-open on the computer a page is not opened, one line says
// why (naming the package to install), and the game hears false, so it can tell the player.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "desktop/desktop_backend.h"
#include "test_support.h"

namespace {

class OpenUrlTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    const char* path = std::getenv("PATH");
    savedPath_ = path ? path : "";
  }
  void TearDown() override {
    setenv("PATH", savedPath_.c_str(), 1);
    EngineTest::TearDown();
  }

 private:
  std::string savedPath_;
};

TEST_F(OpenUrlTest, WithNoPageOpenerTheGameHearsFalseAfterOneLine) {
  std::filesystem::create_directories(tempDir + "/bin");
  setenv("PATH", (tempDir + "/bin").c_str(), 1);
  desktop::DesktopBackend backend;
  EXPECT_FALSE(backend.openURL("https://example.com/pretend"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("https://example.com/pretend not opened"), std::string::npos);
  EXPECT_NE(lines[0].find("xdg-utils"), std::string::npos) << lines[0];
}

}  // namespace
