// The game as a new user starts it, with no --store: the store lands in the XDG data folder,
// made on the first flush, and a second launch reads back what the first one wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "test_support.h"

namespace {

using testing_support::readFile;
using testing_support::runCommand;

class DefaultStoreTest : public testing_support::EngineTest {
 protected:
  testing_support::CommandResult launch(const std::string& dataHome) {
    return runCommand("cd / && env XDG_DATA_HOME=" + dataHome + " XDG_CONFIG_HOME=" + tempDir +
                      "/config " PS_GAME_BIN " --headless --until 0.2");
  }
};

TEST_F(DefaultStoreTest, TheFirstLaunchMakesTheFolderAndTheSecondReadsTheStoreBack) {
  std::string store = tempDir + "/data/pretend-surgery/UserDefault.json";
  auto first = launch(tempDir + "/data");
  ASSERT_EQ(first.code, 0) << first.out;
  EXPECT_EQ(first.out.find("store:"), std::string::npos) << first.out;
  auto j = nlohmann::json::parse(readFile(store));
  EXPECT_EQ(j["SpineResetData"], 1000);
  EXPECT_FALSE(j.contains("SpineDataFlag_"));
  // Only a launch that read 1000 back runs the reset loop, which writes this key.
  auto second = launch(tempDir + "/data");
  ASSERT_EQ(second.code, 0) << second.out;
  EXPECT_EQ(nlohmann::json::parse(readFile(store))["SpineDataFlag_"], false);
}

TEST_F(DefaultStoreTest, AStoreThatCannotBeWrittenCostsOneLineAndTheGamePlaysOn) {
  testing_support::writeFile(tempDir + "/data", "a file where the data folder should be");
  auto run = launch(tempDir + "/data");
  EXPECT_EQ(run.code, 0) << run.out;
  size_t first = run.out.find("store: cannot write");
  ASSERT_NE(first, std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("store: cannot write", first + 1), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("scene: SplashScreen"), std::string::npos) << run.out;
}

}  // namespace
