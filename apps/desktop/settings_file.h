// The desktop settings file: a JSON object at $XDG_CONFIG_HOME/pretend-surgery/settings.json
// (~/.config without XDG_CONFIG_HOME), read at start and updated with what changed during the
// run. Keys it does not know are kept as they are; a bad value costs one line and keeps the
// default; a file that is not a JSON object is kept aside, never overwritten.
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

  const std::string& path() const { return path_; }
  // Fills s from the file; a missing file leaves s as it is.
  void load(DesktopSettings& s);
  // Writes the keys whose values differ between before and after (nothing when none do).
  // false after one log line when the file cannot be written.
  bool saveChanges(const DesktopSettings& before, const DesktopSettings& after);

 private:
  std::string path_;
  nlohmann::json data_ = nlohmann::json::object();
  bool broken_ = false;   // the file on disk is no JSON object: moved aside before writing
  bool refused_ = false;  // a folder or a device is there: never touched
};

}  // namespace deskhost
