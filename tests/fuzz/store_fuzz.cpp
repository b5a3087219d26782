// Fuzz target: a store file's bytes opened as the store, every key read as every type, one
// value written and the store flushed again, as a launch on a damaged store would.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/io/store.h"
#include "engine/log.h"

namespace {
std::string& storeFile() {
  static std::string path;
  return path;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setLogQuiet(true);
  const char* shm = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  storeFile() = std::string(shm) + "/ps-store-fuzz-" + std::to_string(getpid()) + ".json";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = storeFile();
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  engine::UserDefault::setStorePath(path);
  auto* store = engine::UserDefault::getInstance();
  const char* keys[] = {"SpineResetData", "1000", "isObbLoaded", "AdScaleRatio", "a"};
  for (const char* k : keys) {
    (void)store->getBoolForKey(k);
    (void)store->getIntegerForKey(k);
    (void)store->getFloatForKey(k);
    (void)store->getStringForKey(k);
  }
  // The input's first bytes as a key and a value: not always text the file can hold.
  std::string text(reinterpret_cast<const char*>(data), std::min<size_t>(size, 16));
  store->setStringForKey(text, text);
  store->setIntegerForKey("SpineResetData", 1000);
  store->flush();
  engine::UserDefault::reset();
  // Whatever was read, what flush wrote opens without being moved aside.
  engine::UserDefault::setStorePath(path);
  if (!engine::UserDefault::getInstance()->hasKey("SpineResetData")) __builtin_trap();
  engine::UserDefault::reset();
  unlink(path.c_str());
  return 0;
}
