// Reading and updating the desktop settings file through the key table.
#include "settings_file.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/io/atomic_file.h"
#include "engine/log.h"
#include "runtime/user_folders.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace deskhost {
namespace {
constexpr size_t kMaxFileBytes = 1 << 20;  // a settings file is a few hundred bytes

// The text of a regular file; nullopt (and *why) when it is something else or unreadable.
std::optional<std::string> readSmallFile(const std::string& path, std::string* why) {
  std::error_code ec;
  if (fs::file_size(path, ec) > kMaxFileBytes) {
    *why = "larger than 1 MB";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    *why = "cannot be read";
    return std::nullopt;
  }
  return text.str();
}
}  // namespace

std::string SettingsFile::defaultPath(const std::string& appFolder) {
  return runtime::configHome() + "/" + appFolder + "/settings.json";
}

void SettingsFile::load(DesktopSettings& s) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(path_, ec))) return;
  if (!fs::is_regular_file(path_, ec)) {
    engine::log("settings: %s is not a regular file; it is not read or written", path_.c_str());
    refused_ = true;
    return;
  }
  std::string why = "not a JSON object";
  auto text = readSmallFile(path_, &why);
  json j = text ? json::parse(*text, nullptr, false) : json();
  if (!text || !j.is_object()) {
    engine::log("settings: %s is unreadable (%s); the defaults are used", path_.c_str(),
                why.c_str());
    broken_ = true;
    return;
  }
  data_ = std::move(j);
  readSettings(data_, s, path_);
}

bool SettingsFile::saveChanges(const DesktopSettings& before, const DesktopSettings& after) {
  bool changed = false;
  for (const SettingsKey& key : settingsKeys()) {
    json now = key.write(after);
    if (now == key.write(before)) continue;
    data_[key.name] = std::move(now);
    changed = true;
  }
  if (!changed) return true;
  if (refused_) return false;  // said so when it was read
  if (broken_) {
    // The old file may still be worth something to its owner: it goes aside, not away.
    std::error_code ec;
    fs::rename(path_, path_ + ".broken", ec);
    if (ec) {
      engine::log("settings: %s is left as it is (%s); nothing is remembered", path_.c_str(),
                  ec.message().c_str());
      return false;
    }
    engine::log("settings: the unreadable %s is kept as %s.broken", path_.c_str(), path_.c_str());
    broken_ = false;
  }
  std::string why;
  if (engine::writeFileAtomically(path_, data_.dump(2) + "\n", &why)) return true;
  engine::log("settings: %s not written (%s); nothing is remembered", path_.c_str(), why.c_str());
  return false;
}

}  // namespace deskhost
