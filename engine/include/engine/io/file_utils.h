// File look-up: an ordered list of search paths with the default resource root always last,
// and behind them, where the app installs one, a file source that gives a name's bytes (a
// phone's package). A name found nowhere is logged once, and the caller falls back.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
 public:
  static FileUtils* getInstance();
  static void reset();

  void setDefaultResourceRoot(const std::string& dir) { defaultRoot_ = dir; }
  const std::string& getDefaultResourceRoot() const { return defaultRoot_; }
  // Replaces the list; the default root stays behind it.
  void setSearchPaths(const std::vector<std::string>& paths) { paths_ = paths; }
  void addSearchPath(const std::string& path) { paths_.push_back(path); }
  // The list as it is searched, default root last.
  std::vector<std::string> getSearchPaths() const;

  // The first existing file, or "" after the once-per-name "not found" line.
  std::string fullPathForFilename(const std::string& name);
  bool isFileExist(const std::string& name) const;
  std::optional<std::string> readText(const std::string& name);
  std::optional<std::vector<uint8_t>> readBytes(const std::string& name);

  // Asked for a name that no search folder holds, on the thread that reads; nullopt when it
  // has no such file either. An empty function removes it.
  using FileSource = std::function<std::optional<std::vector<uint8_t>>(const std::string& name)>;
  void setFileSource(FileSource source) { source_ = std::move(source); }
  bool hasFileSource() const { return static_cast<bool>(source_); }
  // The source's bytes for a name no search folder holds; nullopt (and no log line) otherwise.
  std::optional<std::vector<uint8_t>> readFromSource(const std::string& name) const;

 private:
  std::string lookup(const std::string& name) const;
  FileSource source_;
  std::vector<std::string> paths_;
  std::string defaultRoot_;
  std::vector<std::string> reported_;
};

}  // namespace engine
