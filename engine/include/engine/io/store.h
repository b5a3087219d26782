// The persistent key-value store (bool, int, float, string) in one JSON file. Flush is atomic;
// an unreadable file is moved aside, logged, and the store starts empty.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

// Where the store's text is kept when it is not a file of its own: the browser's local storage,
// a phone's preferences object. Without one the store is the file at the store path.
class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  // The kept text; nullopt when nothing is kept yet.
  virtual std::optional<std::string> load() = 0;
  // Keeps text at once. false (after one log line of its own) when it could not.
  virtual bool save(const std::string& text) = 0;
  // Keeps unreadable text apart from the store, so nothing is lost.
  virtual void keepAside(const std::string& text) = 0;
  // What the log lines call it ("local storage").
  virtual std::string name() const = 0;
};

class UserDefault {
 public:
  static UserDefault* getInstance();
  // Opens (or re-opens) the store at this file; the default is set by the runner.
  static void setStorePath(const std::string& file);
  static const std::string& getStorePath();
  // Keeps the store in b instead of the file (nullptr: the file again); re-opens the store.
  static void setBackend(std::unique_ptr<StoreBackend> b);
  static void reset();

  // An absent key (or one of another type) reads false, 0, 0.0 or "" unless told otherwise.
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
  void deleteValueForKey(const std::string& key);
  bool hasKey(const std::string& key) const;

  // Writes the store to disk: a temporary file, fsync, rename, fsync of the folder.
  // Returns false (after one log line) when it could not.
  bool flush();

  struct Impl;
  ~UserDefault();

 private:
  UserDefault();
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
