// The persistent key-value store (bool, int, float, string). By default it lives in one JSON
// file: flush is atomic; an unreadable or oversized file is moved aside, logged, and the store
// starts empty; anything but a regular file at the path is left alone and never written. Two
// games on one file share it: a flush takes the file's lock, puts this game's changes over
// what the file holds then, and picks up the other game's keys.
// A platform whose host keeps the values (a phone's preferences, a page's local storage) sets
// its own keeper instead, and every read, write and flush goes through that.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/io/store_backend.h"

namespace engine {

class UserDefault {
 public:
  static UserDefault* getInstance();
  // Opens (or re-opens) the store at this file; the default is set by the runner.
  static void setStorePath(const std::string& file);
  static const std::string& getStorePath();
  // From now on the store reads and writes through `keeper`; nullptr: the JSON file at the
  // store path again. The keeper stays across reset(); setStorePath() drops it.
  static void setBackend(std::shared_ptr<StoreBackend> keeper);
  // Forgets the open store; the next getInstance() opens it again (re-reading the file).
  static void reset();
  // A file larger than this is treated as broken; a store that would outgrow it is not written.
  static constexpr size_t kMaxFileBytes = size_t{16} << 20;

  // An absent key (or one of another type) reads false, 0, 0.0 or "" unless told otherwise;
  // numbers beyond the type's range read as its nearest limit.
  bool getBoolForKey(const std::string& key, bool def = false) const;
  int getIntegerForKey(const std::string& key, int def = 0) const;
  float getFloatForKey(const std::string& key, float def = 0) const;
  double getDoubleForKey(const std::string& key, double def = 0) const;
  std::string getStringForKey(const std::string& key, const std::string& def = "") const;
  void setBoolForKey(const std::string& key, bool v);
  void setIntegerForKey(const std::string& key, int v);
  void setFloatForKey(const std::string& key, float v);
  void setDoubleForKey(const std::string& key, double v);
  void setStringForKey(const std::string& key, const std::string& v);
  // A key or text that is not UTF-8, or a number that is not finite, is not stored (one line).
  void deleteValueForKey(const std::string& key);
  bool hasKey(const std::string& key) const;

  // Makes the writes durable; for the file: under its lock, the file read again and this
  // game's changes put over it, then a temporary file of this write's own, fsync, rename,
  // fsync of the folder. Returns false (after one log line) when it could not.
  bool flush();

  struct Impl;
  ~UserDefault();

 private:
  UserDefault();
  static bool acceptable(const std::string& key, const std::string* text = nullptr,
                         double number = 0);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
