// The desktop settings file: a JSON object at $XDG_CONFIG_HOME/pretend-surgery/settings.json
// (~/.config without XDG_CONFIG_HOME), read at start and updated at the end with what changed
// during the run. Only a change to a value the game owns rewrites it, compactly, read again
// first so that another window's changes and keys the game does not know stay as they are
// there; a symlink is followed. A bad value costs one line and keeps the default; a file that
// is no JSON object (or too large, or nested too deep) is kept aside under a name of its own,
// never overwritten; nothing larger than the game reads back is ever written.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "desktop_settings.h"

namespace deskhost {

class SettingsFile {
 public:
  explicit SettingsFile(std::string path) : path_(std::move(path)) {}
  // $XDG_CONFIG_HOME (or ~/.config)/<appFolder>/settings.json.
  static std::string defaultPath(const std::string& appFolder);
  // A file larger than this is not read; none larger is written.
  static constexpr size_t kMaxFileBytes = size_t{1} << 20;

  const std::string& path() const { return path_; }
  // Fills s from the file; a missing file leaves s as it is.
  void load(DesktopSettings& s);
  // Writes the keys whose values differ between before and after (nothing when none do).
  // false after one log line when the file cannot be written.
  bool saveChanges(const DesktopSettings& before, const DesktopSettings& after);

 private:
  enum class Read { Absent, Object, Broken, Refused };
  // The file as it is now, into *into; *why says what is wrong with a broken one.
  Read read(nlohmann::json* into, std::string* why) const;
  // Keeps the broken file aside; false after one line when it cannot be moved.
  bool keepBrokenAside();

  std::string path_;
  bool refused_ = false;  // a folder or a device is there: never touched
};

}  // namespace deskhost
