// Shared test fixtures: a fresh engine per test, the log recorded, frames stepped on the
// virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/scene/layer.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs a scene and steps one frame so it is the running scene.
  std::shared_ptr<engine::Scene> runScene(std::shared_ptr<engine::Scene> s = nullptr);
  // Steps n frames of 1/60 s.
  void frames(int n);
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  bool logged(const std::string& needle) const;
  int countLogged(const std::string& needle) const;
  std::vector<std::string> lines;
  std::string tempDir;
};

std::string makeTempDir();

// Runs a shell command; its exit code (-1 when it did not exit normally) and its output,
// standard error included.
struct CommandResult {
  int code = -1;
  std::string out;
};
CommandResult runCommand(const std::string& command);
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);

// A value-parameterised test named by its number, e.g. "Seed3" (the suite's test names stay
// short and say what differs).
struct NumberedName {
  const char* prefix;
  template <class Info>
  std::string operator()(const Info& info) const {
    return prefix + std::to_string(info.param);
  }
};

}  // namespace testing_support
