// The key-value store: types, absent keys, atomic flush under SIGKILL, broken files kept aside,
// odd files at the path left alone, and writes the file could not hold refused.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/io/atomic_file.h"
#include "engine/io/store.h"
#include "test_support.h"

using namespace engine;
using testing_support::readFile;
using testing_support::writeFile;

namespace {

// Every test has its store inside a temporary folder. Values set on the store live in memory until
// flush(), and reopen() then shows what really reached the disk, so most tests set, flush, reopen
// and compare.
class StoreTest : public testing_support::EngineTest {
 protected:
  std::string path() const { return tempDir + "/store.json"; }
  // Acts as a new launch: naming the path again makes the next getInstance() read the file, so
  // values that were not flushed are gone. Tests go on with the pointer returned here, not with an
  // older one.
  UserDefault* reopen() {
    UserDefault::setStorePath(path());
    return UserDefault::getInstance();
  }
  // A broken store is renamed with this prefix plus an ending that may vary, so only the start of
  // the name is compared.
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
  // Without reopening, the checks below would read the values from memory and prove nothing about
  // the file.
  s = reopen();
  EXPECT_TRUE(s->getBoolForKey("isObbLoaded"));
  EXPECT_EQ(s->getIntegerForKey("SpineResetData"), 1000);
  EXPECT_FLOAT_EQ(s->getFloatForKey("AdScaleRatio"), 1.5f);
  EXPECT_EQ(s->getStringForKey("1000"), "abc \"quoted\"");
}

TEST_F(StoreTest, AFlushWithNothingChangedLeavesTheFileAlone) {
  // Contents and modification time in one string, so a rewrite shows even when the bytes are the
  // same. Anything but a regular file gives an empty string.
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
  // Two missing files would compare equal too, so the file must be there before its state means
  // anything.
  ASSERT_FALSE(first.empty());
  // The old time makes a rewrite visible however soon it follows; two writes close together could
  // otherwise carry the same time.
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
  // Reading alone does not create the file.
  EXPECT_FALSE(std::filesystem::exists(path()));
}

// Valid JSON is not enough: the top must be an object, and a list or an object as a value makes
// the whole file count as broken. So does an empty file, or anything after the closing brace. The
// texts with a NUL byte carry their length, since a string made from a plain literal would stop at
// that byte.
TEST_F(StoreTest, BrokenFilesAreMovedAsideAndTheStoreStartsEmpty) {
  const std::string cases[] = {"{ not json",
                               "[1, 2, 3]",
                               "{\"a\": [1]}",
                               "{\"a\": {\"b\": 1}}",
                               "",
                               std::string("{\"b\": \"x\0\", \"a\": 1}", 19),
                               std::string("{\"b\": 1}\0{\"a\": 2}", 17),
                               "{\"b\": 1} {\"a\": 2}"};
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    // Files moved aside by the case before would otherwise be counted again below.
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
    // With the broken file out of the way, the path is free and the store works normally again.
    EXPECT_EQ(reopen()->getIntegerForKey("after"), 7);
  }
}

// Types are not converted: the text "yes" is no true and the value true is no 1. The getter
// answers as for an absent key, while the right getter still finds the value.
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
      // This loop has no way out; the child ends only by the signal, so it cannot run on into the
      // rest of the test.
      for (int i = 0;; ++i) {
        s->setIntegerForKey("counter", i);
        // The length moves between 4000 and 4096, so successive files differ in size and a
        // half-written one would not pass as whole.
        s->setStringForKey("padding", std::string(static_cast<size_t>(4000 + i % 97), 'x'));
        s->flush();
      }
    }
    // Let the child write at least once (the machine may be busy), then kill it mid-loop.
    for (int wait = 0; wait < 500 && !std::filesystem::exists(path()); ++wait) usleep(10000);
    // Rounds wait 5, 8, 11, 14 and 17 milliseconds, so the kill falls at different points of a
    // flush.
    usleep(5000 + round * 3000);
    kill(pid, SIGKILL);
    int status = 0;
    // The child must be gone before the store is opened, or it could still change the file under
    // the checks.
    waitpid(pid, &status, 0);
    lines.clear();
    auto* s = reopen();
    // A flush cut short must leave the earlier complete file in place, so there is nothing to move
    // aside.
    EXPECT_EQ(countLogged("moved aside"), 0);
    EXPECT_TRUE(s->hasKey("counter"));
    EXPECT_TRUE(asideFiles().empty());
  }
}

// Games sharing one store file, each writing keys of its own and flushing after every one,
// with a host's key already there; in the last rounds one more game is killed while it
// flushes. PS_STORE_ROUNDS sets the rounds (a few here; run by hand with 1000).
TEST_F(StoreTest, GamesSharingOneStoreNeverTearItLoseKeysOrFailAFlush) {
  const char* env = std::getenv("PS_STORE_ROUNDS");
  // Text that is no number reads as 0 and is raised to 1, so at least one round runs.
  const int rounds = env ? std::max(1, std::atoi(env)) : 4;
  constexpr int kKeys = 12;
  for (int round = 0; round < rounds; ++round) {
    // Four rounds cover each combination once: two and three games without a kill, then two and
    // three with one. The flag below hides the system call of the same name, which is why that
    // call is written with a leading "::".
    const int games = 2 + round % 2;
    const bool kill = round % 4 >= 2;
    SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(games) + " games" +
                 (kill ? ", one killed" : ""));
    std::filesystem::remove_all(tempDir);
    std::filesystem::create_directories(tempDir);
    writeFile(path(), R"({"isObbLoaded": true})");
    // Returns only in the parent, with the child's id. The child writes its keys, flushing after
    // each, and reports through its exit code whether every flush worked.
    auto writer = [&](int game, int keys) -> pid_t {
      pid_t pid = fork();
      if (pid != 0) return pid;
      UserDefault::setStorePath(path());
      auto* s = UserDefault::getInstance();
      bool ok = true;
      for (int n = 0; n < keys; ++n) {
        // The game's number is part of the key, so no two games write the same one and a missing
        // key means one flush overwrote another's.
        s->setIntegerForKey("game" + std::to_string(game) + "-" + std::to_string(n), n);
        // The flush stands first so that it still runs after an earlier failure; the other way
        // round, "&&" would skip it.
        ok = s->flush() && ok;
      }
      // Leaves without the exit handlers and static destructors copied from the test process,
      // which belong to the parent.
      _exit(ok ? 0 : 1);
    };
    // Its key count is far more than it can write before the kill, and 99 lies outside the games'
    // numbers 0 to 2.
    pid_t doomed = kill ? writer(99, 1 << 30) : 0;
    std::vector<pid_t> pids;
    for (int g = 0; g < games; ++g) pids.push_back(writer(g, kKeys));
    if (kill) {
      // The wait changes with the round, between 1 and 21 milliseconds: round 2 gives 16838
      // microseconds and round 3 gives 4757.
      usleep(static_cast<useconds_t>(1000 + (round * 7919) % 20000));
      ::kill(doomed, SIGKILL);
      waitpid(doomed, nullptr, 0);
    }
    for (pid_t pid : pids) {
      int status = -1;
      waitpid(pid, &status, 0);
      // A game that crashed has no exit code, so a normal exit is asked for first.
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a flush failed";
    }
    lines.clear();
    auto* s = reopen();
    EXPECT_EQ(countLogged("moved aside"), 0);
    EXPECT_TRUE(s->getBoolForKey("isObbLoaded"));
    // The fallback of -1 tells a lost key from key 0, whose true value is 0.
    for (int g = 0; g < games; ++g)
      for (int n = 0; n < kKeys; ++n)
        EXPECT_EQ(s->getIntegerForKey("game" + std::to_string(g) + "-" + std::to_string(n), -1), n)
            << "game " << g << " key " << n;
    // Ends at the first bad round, before the next one would wipe its files.
    if (HasFailure()) break;
  }
}

// Both missing levels of the path are made by the flush. The owner gets full access and others may
// not write.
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
  // A regular file stands where the store's folder should be, so the path cannot be opened or
  // created, whatever the user's rights.
  writeFile(tempDir + "/a-file", "not a folder");
  UserDefault::setStorePath(tempDir + "/a-file/store.json");
  auto* s = UserDefault::getInstance();
  for (int i = 0; i < 8; ++i) {
    s->setIntegerForKey("k", i);
    // Each of the eight flushes reports failure to its caller, though only one line is logged.
    EXPECT_FALSE(s->flush());
  }
  EXPECT_EQ(countLogged("store: cannot write"), 1);
  EXPECT_EQ(s->getIntegerForKey("k"), 7);  // still held in memory
}

// A keeper the way a host would hold the values: every call is seen, the host writes too.
struct HostKeeper : StoreBackend {
  std::map<std::string, StoreValue> values;
  // Calls in the order they came, so a test can check the sequence as well as the values.
  std::vector<std::string> calls;
  // An absent key is recorded too and answered with nullopt, which the store turns into its
  // default value.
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
  // The test keeps its own pointer to the keeper, so it can write values as the host would and
  // look at the calls afterwards.
  UserDefault::setBackend(keeper);
  auto* s = UserDefault::getInstance();
  // Set after the keeper was handed over and still found below, so the store asks the keeper when
  // a key is read and does not rely on an earlier copy.
  keeper->values["IsLocalAppLanguage"] = true;  // the host wrote these
  keeper->values["MyMultiLanguageID"] = 19LL;
  EXPECT_TRUE(s->getBoolForKey("IsLocalAppLanguage"));
  EXPECT_EQ(s->getIntegerForKey("MyMultiLanguageID"), 19);
  s->setFloatForKey("AdScaleRatio", 1.5f);
  s->setStringForKey("1000", "abc");
  s->deleteValueForKey("MyMultiLanguageID");
  EXPECT_TRUE(s->flush());
  // The float is kept as a double; 1.5 is exact in both, so plain equality holds. Looking into the
  // map directly adds nothing to the recorded calls.
  EXPECT_EQ(std::get<double>(keeper->values["AdScaleRatio"]), 1.5);
  EXPECT_EQ(std::get<std::string>(keeper->values["1000"]), "abc");
  // The full list must match: each read, write and erase goes straight through once, in order,
  // without waiting for the flush.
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

// What stands at the store path instead of a regular file; each is left exactly as it was.
struct Oddity {
  const char* what;
  // Returns false when this kind of file cannot be made, and the test then skips the case.
  bool (*make)(const std::string& path);
};

bool makeFolder(const std::string& p) {
  return std::filesystem::create_directory(p);
}
bool makeFifo(const std::string& p) {
  return mkfifo(p.c_str(), 0644) == 0;
}
bool makeSocket(const std::string& p) {
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // sun_path is a short fixed array; snprintf keeps within it and always ends the text with a NUL.
  std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", p.c_str());
  bool ok = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  // Closing the descriptor does not remove the name that bind() made, so the socket file stays at
  // the path.
  if (fd >= 0) close(fd);
  return ok;
}
bool makeNullDevice(const std::string& p) {
  // Major 1, minor 3 is the null device on Linux.
  return mknod(p.c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0;  // needs root
}

TEST_F(StoreTest, AnythingButARegularFileIsLeftAloneWithOneLine) {
  const Oddity cases[] = {{"folder", makeFolder},
                          {"fifo", makeFifo},
                          {"socket", makeSocket},
                          {"device", makeNullDevice}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears away what the case before left, since each maker needs a free path.
    std::filesystem::remove_all(path());
    if (!c.make(path())) {
      std::printf("(no %s case: it cannot be made here)\n", c.what);
      continue;
    }
    // symlink_status looks at the entry itself without opening it, which would block on a fifo.
    auto type = std::filesystem::symlink_status(path()).type();
    lines.clear();
    auto* s = reopen();
    s->setIntegerForKey("k", 3);
    EXPECT_FALSE(s->flush());
    EXPECT_EQ(s->getIntegerForKey("k"), 3);  // the run goes on with the store in memory
    // One line covers the opening and the failed flush together.
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(countLogged("is not a regular file"), 1);
    EXPECT_EQ(std::filesystem::symlink_status(path()).type(), type);
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_FALSE(std::filesystem::exists(path() + ".tmp"));
  }
}

TEST_F(StoreTest, ASymlinkIsFollowedAndItsTargetReplacedInItsOwnFolder) {
  std::string real = tempDir + "/real";
  std::filesystem::create_directory(real);
  writeFile(real + "/store.json", R"({"old": 1})");
  // A relative target is resolved from the link's own folder, so this points to real/store.json
  // inside the temporary folder.
  std::filesystem::create_symlink("real/store.json", path());
  auto* s = reopen();
  EXPECT_EQ(s->getIntegerForKey("old"), 1);
  s->setIntegerForKey("new", 2);
  ASSERT_TRUE(s->flush());
  // Renaming a new file onto the link would have turned the link into a regular file; the flush
  // has to work out the target and replace that.
  EXPECT_TRUE(std::filesystem::is_symlink(path()));
  EXPECT_NE(readFile(real + "/store.json").find("\"new\""), std::string::npos);
  EXPECT_EQ(reopen()->getIntegerForKey("new"), 2);
  // Beside the file: its lock, and no temporary file left.
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(real))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"store.json", "store.json.lock"}));
}

TEST_F(StoreTest, AStoreOverTheSizeLimitIsMovedAside) {
  // The text alone fills the limit, so the quotes, key and braces around it take the file just
  // over.
  writeFile(path(), "{\"a\": \"" + std::string(UserDefault::kMaxFileBytes, 'x') + "\"}");
  auto* s = reopen();
  EXPECT_FALSE(s->hasKey("a"));
  EXPECT_EQ(countLogged("larger than 16 MB"), 1);
  EXPECT_EQ(asideFiles().size(), 1u);
  // Nor is one written that the next start would have to move aside.
  s->setStringForKey("a", std::string(UserDefault::kMaxFileBytes, 'x'));
  // The value is accepted in memory; it is the flush that measures the result and refuses.
  EXPECT_FALSE(s->flush());
  EXPECT_EQ(countLogged("over the 16 MB limit"), 1);
}

// 0xff never occurs in UTF-8, and 0xc3 opens a two-byte character whose second byte is absent
// here. JSON has no form for NaN or infinity. Such a value is turned away when it is set, so it
// cannot make later flushes fail or the file unreadable.
TEST_F(StoreTest, WritesTheFileCouldNotHoldAreRefusedWithOneLine) {
  struct Case {
    const char* what;
    void (*write)(UserDefault*);
    const char* expect;
  } cases[] = {
      {"text", [](UserDefault* s) { s->setStringForKey("k", "ab\xff"); }, "is not UTF-8"},
      {"key", [](UserDefault* s) { s->setBoolForKey("k\xc3", true); }, "is not UTF-8"},
      {"nan", [](UserDefault* s) { s->setFloatForKey("k", std::nanf("")); }, "not a finite"},
      {"inf", [](UserDefault* s) { s->setDoubleForKey("k", HUGE_VAL); }, "not a finite"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    lines.clear();
    auto* s = reopen();
    s->setIntegerForKey("kept", 5);
    c.write(s);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(countLogged(c.expect), 1);
    // The refused write leaves the rest alone: the flush succeeds and "kept" is saved.
    ASSERT_TRUE(s->flush());
    s = reopen();
    EXPECT_EQ(s->getIntegerForKey("kept"), 5);
    EXPECT_EQ(lines.size(), 1u);  // the file reads back without a complaint
  }
}

// Numbers outside the type are clamped, not wrapped: 18446744073709551615, the largest unsigned
// 64-bit value, gives INT_MAX instead of -1. Fractions are cut towards zero, so 2.9 reads as 2,
// and a float too large becomes FLT_MAX, not infinity.
TEST_F(StoreTest, NumbersBeyondTheTypeReadAsItsLimit) {
  writeFile(path(), R"({"big": 1e300, "small": -1e300, "huge": 18446744073709551615,
                        "neg": -9223372036854775808, "half": 2.9})");
  auto* s = reopen();
  EXPECT_EQ(s->getIntegerForKey("big"), INT_MAX);
  EXPECT_EQ(s->getIntegerForKey("small"), INT_MIN);
  EXPECT_EQ(s->getIntegerForKey("huge"), INT_MAX);
  EXPECT_EQ(s->getIntegerForKey("neg"), INT_MIN);
  EXPECT_EQ(s->getIntegerForKey("half"), 2);
  EXPECT_EQ(s->getFloatForKey("big"), FLT_MAX);
  EXPECT_EQ(s->getFloatForKey("small"), -FLT_MAX);
}

}  // namespace

// A file written under a umask that leaves nobody anything (a browser page's file system starts
// so) is still readable and writable by the game that wrote it.
TEST(AtomicFile, WhatTheGameWritesItCanReadAgainWhateverTheUmask) {
  std::string dir = testing::TempDir() + "/ps-umask";
  std::filesystem::create_directories(dir);
  std::string file = dir + "/picture.png";
  // An earlier run may have left the file, whose permissions would then be checked in place of new
  // ones.
  std::filesystem::remove(file);
  // This mask strips every permission bit from newly created files. It holds for the whole
  // process, so it is put back right after the write, before an assertion can leave the test.
  mode_t old = ::umask(0777);
  std::string why;
  bool written = engine::writeFileAtomically(file, "bytes", &why, {.durable = false});
  ::umask(old);
  ASSERT_TRUE(written) << why;
  struct stat st;
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // The owner's read and write bits must be set in spite of the mask, while the check below keeps
  // group and others without any access.
  EXPECT_EQ(st.st_mode & (S_IRUSR | S_IWUSR), static_cast<mode_t>(S_IRUSR | S_IWUSR));
  EXPECT_EQ(st.st_mode & 077, 0u);
}
