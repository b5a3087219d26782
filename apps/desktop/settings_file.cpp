// Reading and updating the desktop settings file through the key table.
#include "settings_file.h"

#include "engine/io/atomic_file.h"
#include "engine/io/file_utils.h"
#include "engine/io/json_text.h"
#include "engine/log.h"
#include "runtime/user_folders.h"

using nlohmann::json;

namespace deskhost {
namespace {
// Loads the settings from a JSON file and later merges a run's changes back into it. Both load and
// saveChanges go through read, which sorts the file into absent, object, broken or refused. A
// refusal seen by load is remembered in refused_ and stops later saves. saveChanges reads the file
// again under a lock, lays the changed keys over what it finds and replaces the file atomically.
constexpr engine::FileKind kSettingsFile{"a settings file", SettingsFile::kMaxFileBytes};
}  // namespace

std::string SettingsFile::defaultPath(const std::string& appFolder) {
  return runtime::configHome() + "/" + appFolder + "/settings.json";
}

// Fills *into only for Object and *why only for Broken, so in the other cases the caller's values
// stay as they were.
SettingsFile::Read SettingsFile::read(json* into, std::string* why) const {
  engine::FileRead r = engine::readFileBounded(path_, kSettingsFile);
  switch (r.fault) {
    case engine::ReadFault::Absent:
      return Read::Absent;
    case engine::ReadFault::NotAFile:
      return Read::Refused;
    case engine::ReadFault::None:
      break;
    default:
      *why = r.why;
      return Read::Broken;
  }
  std::optional<json> j = engine::parseJsonText(*r.bytes, why);
  if (j && !j->is_object()) *why = "not a JSON object";
  if (!j || !j->is_object()) return Read::Broken;
  *into = std::move(*j);
  return Read::Object;
}

void SettingsFile::load(DesktopSettings& s) {
  json data;
  std::string why;
  switch (read(&data, &why)) {
    case Read::Absent:
      return;
    case Read::Refused:
      engine::log("settings: %s is not a regular file; it is not read or written", path_.c_str());
      refused_ = true;
      return;
    case Read::Broken:
      engine::log("settings: %s is unreadable (%s); the defaults are used", path_.c_str(),
                  why.c_str());
      // The broken file is not moved here: only a save with something to write sets it aside.
      return;
    case Read::Object:
      break;
  }
  readSettings(data, s, path_);
}

bool SettingsFile::keepBrokenAside() {
  std::string why;
  std::string aside = engine::keepAside(engine::followSymlinks(path_), &why);
  if (aside.empty()) {
    engine::log("settings: %s is left as it is (%s); nothing is remembered", path_.c_str(),
                why.c_str());
    return false;
  }
  engine::log("settings: the unreadable %s is kept as %s", path_.c_str(), aside.c_str());
  return true;
}

// Values are compared in their JSON form: a width going from 800 to 1024 gives
// {"windowWidth":1024} and nothing else.
bool SettingsFile::saveChanges(const DesktopSettings& before, const DesktopSettings& after) {
  json changes = json::object();
  for (const SettingsKey& key : settingsKeys()) {
    json now = key.write(after);
    if (now != key.write(before)) changes[key.name] = std::move(now);
  }
  // Tested before refused_, so a run without changes succeeds even where the file may not be
  // touched.
  if (changes.empty()) return true;
  if (refused_) return false;  // said so when it was read
  // Another window may have written it since this one started: its keys stay.
  std::string why;
  engine::FileLock lock;
  if (!lock.take(path_, &why)) {
    engine::log("settings: %s not written (%s); nothing is remembered", path_.c_str(), why.c_str());
    return false;
  }
  // Stays an empty object when the file is absent or broken; the new file then holds just the
  // changes.
  json data = json::object();
  switch (read(&data, &why)) {
    case Read::Refused:
      engine::log("settings: %s is not a regular file; it is not written", path_.c_str());
      return false;
    case Read::Broken:
      // The old file may still be worth something to its owner: it goes aside, not away.
      if (!keepBrokenAside()) return false;
      break;
    case Read::Absent:
    case Read::Object:
      break;
  }
  // Replaces keys of the same name and keeps the rest. A former name in the file stays too, but
  // readSettings prefers the current one.
  data.update(changes);
  // The replace handler swaps invalid UTF-8 for a replacement character, where the default handler
  // would throw.
  std::string text = data.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
  if (text.size() > kMaxFileBytes) {
    engine::log(
        "settings: %s not written (%zu bytes, more than the %s the game reads); nothing "
        "is remembered",
        path_.c_str(), text.size(), engine::byteCount(kMaxFileBytes).c_str());
    return false;
  }
  if (engine::writeFileAtomically(path_, text, &why)) return true;
  engine::log("settings: %s not written (%s); nothing is remembered", path_.c_str(), why.c_str());
  return false;
}

}  // namespace deskhost
