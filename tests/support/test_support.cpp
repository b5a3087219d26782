// Shared test fixtures.
#include "test_support.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/audio_engine.h"
#include "engine/io/file_utils.h"
#include "engine/io/store.h"
#include "engine/log.h"
#include "engine/render/texture_cache.h"

namespace testing_support {

// Gives each test a clean engine, its own folder and a record of the log, with helpers for files
// and shell commands. SetUp resets the singletons before configuring them, and TearDown undoes the
// log settings and removes the folder. Scenes advance only when a test steps frames, so timing
// does not depend on the machine's speed.
std::string makeTempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "ps-test-XXXXXX").string();
  char* d = mkdtemp(tmpl.data());
  return d ? std::string(d) : std::string("/tmp");
}

CommandResult runCommand(const std::string& command) {
  CommandResult r;
  std::string cmd = command + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  // When the pipe cannot be opened, the result keeps its defaults: code -1 and no output.
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  // Waits for the command to end. The output has been read to its end by then, so the command
  // cannot be stuck on a full pipe.
  int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// A file that cannot be opened gives an empty string, not an error.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

void EngineTest::SetUp() {
  tempDir = makeTempDir();
  engine::Director::reset();
  engine::FileUtils::reset();
  engine::TextureCache::reset();
  engine::AudioEngine::reset();
  // Needs tempDir, so the folder is made first.
  engine::UserDefault::setStorePath(tempDir + "/store.json");
  engine::FileUtils::getInstance()->setDefaultResourceRoot(PS_SOURCE_DIR "/assets/DATA");
  engine::setLogQuiet(true);
  engine::setLogSink([this](const std::string& l) { lines.push_back(l); });
}

void EngineTest::TearDown() {
  engine::Director::reset();
  engine::TextureCache::reset();
  // The sink holds a pointer to this fixture and must not outlive it.
  engine::setLogSink({});
  engine::setLogQuiet(false);
  std::error_code ec;
  // With an error code passed in, a failed removal does not throw and the test's result stands.
  std::filesystem::remove_all(tempDir, ec);
}

std::shared_ptr<engine::Scene> EngineTest::runScene(std::shared_ptr<engine::Scene> s) {
  if (!s) s = engine::Scene::create();
  engine::Director::getInstance()->runWithScene(s);
  frames(1);
  return s;
}

void EngineTest::frames(int n) {
  for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
}

bool EngineTest::logged(const std::string& needle) const {
  return countLogged(needle) > 0;
}

// Counts lines, not occurrences: a line holding the text twice adds one.
int EngineTest::countLogged(const std::string& needle) const {
  int n = 0;
  for (auto& l : lines)
    if (l.find(needle) != std::string::npos) ++n;
  return n;
}

}  // namespace testing_support
