// The key-value store: types, absent keys, atomic flush under SIGKILL, broken files kept aside.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "engine/io/store.h"
#include "test_support.h"

using namespace engine;
using testing_support::readFile;
using testing_support::writeFile;

namespace {

class StoreTest : public testing_support::EngineTest {
 protected:
  std::string path() const { return tempDir + "/store.json"; }
  UserDefault* reopen() {
    UserDefault::setStorePath(path());
    return UserDefault::getInstance();
  }
  std::vector<std::string> asideFiles() const {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(tempDir))
      if (e.path().filename().string().find("store.json.broken-") == 0) out.push_back(e.path());
    return out;
  }
};

TEST_F(StoreTest, EveryTypeRoundTripsThroughTheFile) {
  auto* s = reopen();
  s->setBoolForKey("isObbLoaded", true);
  s->setIntegerForKey("SpineResetData", 1000);
  s->setFloatForKey("AdScaleRatio", 1.5f);
  s->setStringForKey("1000", "abc \"quoted\"");
  ASSERT_TRUE(s->flush());
  s = reopen();
  EXPECT_TRUE(s->getBoolForKey("isObbLoaded"));
  EXPECT_EQ(s->getIntegerForKey("SpineResetData"), 1000);
  EXPECT_FLOAT_EQ(s->getFloatForKey("AdScaleRatio"), 1.5f);
  EXPECT_EQ(s->getStringForKey("1000"), "abc \"quoted\"");
}

TEST_F(StoreTest, AFlushWithNothingChangedLeavesTheFileAlone) {
  auto fileState = [this] {
    return std::filesystem::status(path()).type() == std::filesystem::file_type::regular
               ? readFile(path()) + "@" +
                     std::to_string(
                         std::filesystem::last_write_time(path()).time_since_epoch().count())
               : std::string();
  };
  auto* s = reopen();
  s->setBoolForKey("isObbLoaded", true);
  s->setIntegerForKey("SpineResetData", 1000);
  ASSERT_TRUE(s->flush());
  const std::string first = fileState();
  ASSERT_FALSE(first.empty());
  std::filesystem::last_write_time(path(), std::filesystem::file_time_type{});
  const std::string backdated = fileState();
  // The launch writes the same values again: nothing goes to the disk.
  s = reopen();
  s->setBoolForKey("isObbLoaded", true);
  s->setIntegerForKey("SpineResetData", 1000);
  ASSERT_TRUE(s->flush());
  EXPECT_EQ(fileState(), backdated);
  // A value that differs does.
  s->setIntegerForKey("SpineResetData", 1001);
  ASSERT_TRUE(s->flush());
  EXPECT_NE(fileState(), backdated);
  EXPECT_EQ(reopen()->getIntegerForKey("SpineResetData"), 1001);
}

TEST_F(StoreTest, AbsentKeysReadFalseZeroAndEmpty) {
  auto* s = reopen();
  EXPECT_FALSE(s->getBoolForKey("nothing"));
  EXPECT_EQ(s->getIntegerForKey("nothing"), 0);
  EXPECT_EQ(s->getFloatForKey("nothing"), 0.0f);
  EXPECT_EQ(s->getStringForKey("nothing"), "");
  EXPECT_FALSE(std::filesystem::exists(path()));
}

TEST_F(StoreTest, BrokenFilesAreMovedAsideAndTheStoreStartsEmpty) {
  const char* cases[] = {"{ not json", "[1, 2, 3]", "{\"a\": [1]}", "{\"a\": {\"b\": 1}}", ""};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    std::filesystem::remove_all(tempDir);
    std::filesystem::create_directories(tempDir);
    writeFile(path(), text);
    lines.clear();
    auto* s = reopen();
    EXPECT_FALSE(s->hasKey("a"));
    EXPECT_EQ(countLogged("moved aside"), 1);
    auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), text);  // kept as it was
    s->setIntegerForKey("after", 7);
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(reopen()->getIntegerForKey("after"), 7);
  }
}

TEST_F(StoreTest, AValueOfAnotherTypeReadsAsAbsent) {
  writeFile(path(), R"({"flag": "yes", "n": true})");
  auto* s = reopen();
  EXPECT_FALSE(s->getBoolForKey("flag"));
  EXPECT_EQ(s->getIntegerForKey("n"), 0);
  EXPECT_EQ(s->getStringForKey("flag"), "yes");
}

TEST_F(StoreTest, KilledWhileFlushingInALoopLeavesAReadableStore) {
  for (int round = 0; round < 5; ++round) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      UserDefault::setStorePath(path());
      auto* s = UserDefault::getInstance();
      for (int i = 0;; ++i) {
        s->setIntegerForKey("counter", i);
        s->setStringForKey("padding", std::string(static_cast<size_t>(4000 + i % 97), 'x'));
        s->flush();
      }
    }
    // Let the child write at least once (the machine may be busy), then kill it mid-loop.
    for (int wait = 0; wait < 500 && !std::filesystem::exists(path()); ++wait) usleep(10000);
    usleep(5000 + round * 3000);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    lines.clear();
    auto* s = reopen();
    EXPECT_EQ(countLogged("moved aside"), 0);
    EXPECT_TRUE(s->hasKey("counter"));
    EXPECT_TRUE(asideFiles().empty());
  }
}

TEST_F(StoreTest, FlushMakesTheStoresFolderWithTheUsualPermissions) {
  std::string folder = tempDir + "/missing/dir";
  UserDefault::setStorePath(folder + "/store.json");
  UserDefault::getInstance()->setBoolForKey("k", true);
  ASSERT_TRUE(UserDefault::getInstance()->flush());
  auto perms = std::filesystem::status(folder).permissions();
  EXPECT_EQ(perms & std::filesystem::perms::owner_all, std::filesystem::perms::owner_all);
  EXPECT_EQ(perms & std::filesystem::perms::others_write, std::filesystem::perms::none);
  UserDefault::setStorePath(folder + "/store.json");
  EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("k"));
}

TEST_F(StoreTest, AStoreThatCannotBeWrittenSaysSoOnceAndKeepsItsValues) {
  writeFile(tempDir + "/a-file", "not a folder");
  UserDefault::setStorePath(tempDir + "/a-file/store.json");
  auto* s = UserDefault::getInstance();
  for (int i = 0; i < 8; ++i) {
    s->setIntegerForKey("k", i);
    EXPECT_FALSE(s->flush());
  }
  EXPECT_EQ(countLogged("store: cannot write"), 1);
  EXPECT_EQ(s->getIntegerForKey("k"), 7);  // still held in memory
}

// A keeper the way a host would hold the values: every call is seen, the host writes too.
struct HostKeeper : StoreBackend {
  std::map<std::string, StoreValue> values;
  std::vector<std::string> calls;
  std::optional<StoreValue> read(const std::string& key) override {
    calls.push_back("read " + key);
    auto it = values.find(key);
    return it == values.end() ? std::nullopt : std::optional<StoreValue>(it->second);
  }
  void write(const std::string& key, const StoreValue& v) override {
    calls.push_back("write " + key);
    values[key] = v;
  }
  void erase(const std::string& key) override {
    calls.push_back("erase " + key);
    values.erase(key);
  }
  bool flush() override {
    calls.push_back("flush");
    return true;
  }
};

TEST_F(StoreTest, AKeeperSetByThePlatformSeesEveryReadWriteAndFlush) {
  auto keeper = std::make_shared<HostKeeper>();
  UserDefault::setBackend(keeper);
  auto* s = UserDefault::getInstance();
  keeper->values["IsLocalAppLanguage"] = true;  // the host wrote these
  keeper->values["MyMultiLanguageID"] = 19LL;
  EXPECT_TRUE(s->getBoolForKey("IsLocalAppLanguage"));
  EXPECT_EQ(s->getIntegerForKey("MyMultiLanguageID"), 19);
  s->setFloatForKey("AdScaleRatio", 1.5f);
  s->setStringForKey("1000", "abc");
  s->deleteValueForKey("MyMultiLanguageID");
  EXPECT_TRUE(s->flush());
  EXPECT_EQ(std::get<double>(keeper->values["AdScaleRatio"]), 1.5);
  EXPECT_EQ(std::get<std::string>(keeper->values["1000"]), "abc");
  EXPECT_EQ(keeper->calls,
            (std::vector<std::string>{"read IsLocalAppLanguage", "read MyMultiLanguageID",
                                      "write AdScaleRatio", "write 1000", "erase MyMultiLanguageID",
                                      "flush"}));
  EXPECT_FALSE(std::filesystem::exists(path()));

  UserDefault::reset();  // a new launch keeps the keeper
  EXPECT_EQ(UserDefault::getInstance()->getStringForKey("1000"), "abc");
  reopen();  // a store file given again drops it
  EXPECT_FALSE(UserDefault::getInstance()->hasKey("1000"));
}

}  // namespace
