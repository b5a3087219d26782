// Every key of the desktop settings file, one line each, and reading an object through them.
#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/log.h"
#include "settings_key.h"

namespace deskhost {

using desktop::WindowPrefs;
using S = DesktopSettings;

namespace {
// Holds the table that ties file keys to settings fields, and the walk that applies a JSON object
// to them. readSettings first goes through the table and reads what the object has, then goes
// through the object and reports names the table lacks. For those, nearestKey uses editDistance to
// suggest a likely spelling.
SettingsKey renamed(SettingsKey key, const char* formerName) {
  key.formerName = formerName;
  return key;
}

// Letters to insert, delete or change to turn a into b, case aside.
size_t editDistance(const std::string& a, const std::string& b) {
  // One row of the distance table is enough: row[j] is the distance from the letters of a taken so
  // far to the first j letters of b.
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                  std::tolower(static_cast<unsigned char>(b[j - 1]));
      // The three choices are to delete from a, insert from b, or keep or change the letter. For
      // "ab" and "b" the row goes from 0 1 to 1 1 to 2 1, so the distance is 1.
      size_t next = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = row[j];
      row[j] = next;
    }
  }
  return row[b.size()];
}

const SettingsKey* known(const std::string& name) {
  for (const SettingsKey& key : settingsKeys())
    if (name == key.name || (key.formerName && name == key.formerName)) return &key;
  return nullptr;
}
}  // namespace

std::span<const SettingsKey> settingsKeys() {
  // Built on the first call and kept for the whole run, so the span and the pointers known() gives
  // out stay valid.
  static const SettingsKey keys[] = {
      settingsKey("windowWidth", &S::window, &WindowPrefs::width),
      settingsKey("windowHeight", &S::window, &WindowPrefs::height),
      settingsKey("fullscreen", &S::window, &WindowPrefs::fullscreen),
      renamed(settingsKey("idleHints", &S::game, &GameSettings::idleHints), "idle_hints"),
      settingsKey("parentalGate", &S::game, &GameSettings::parentalGate),
      settingsKey("kiosk", &S::game, &GameSettings::kiosk),
      settingsKey("clickToCarry", &S::clickToCarry),
      settingsKey("switchScanning", &S::switchScanning),
      settingsKey("language", &S::language),
  };
  return keys;
}

const char* nearestKey(const std::string& name) {
  const char* best = nullptr;
  size_t bestDistance = 0;
  for (const SettingsKey& key : settingsKeys()) {
    size_t d = editDistance(name, key.name);
    // The strict comparison gives a tie to the key that comes first in the table.
    if (!best || d < bestDistance) {
      best = key.name;
      bestDistance = d;
    }
  }
  return best;
}

void readSettings(const nlohmann::json& object, DesktopSettings& s, const std::string& where) {
  for (const SettingsKey& key : settingsKeys()) {
    auto it = object.find(key.name);
    // The former name counts only when the current one is absent; if both are there, the former is
    // passed over silently, since known() accepts it.
    if (it == object.end() && key.formerName) it = object.find(key.formerName);
    if (it == object.end() || key.read(*it, s)) continue;
    engine::log("settings: \"%s\" in %s is not %s; the default is used", it.key().c_str(),
                where.c_str(), key.kind);
  }
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (known(it.key())) continue;
    engine::log("settings: \"%s\" in %s is not a setting (the nearest is \"%s\"); it is ignored",
                it.key().c_str(), where.c_str(), nearestKey(it.key()));
  }
}

}  // namespace deskhost
