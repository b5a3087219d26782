// The desktop settings: what the settings file can hold, with the defaults, and the table of
// its keys. A new setting is a field here (or in GameSettings) and one line in the key table.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "desktop/window_prefs.h"
#include "shell/GameSettings.h"

namespace deskhost {

// The game's defaults with the desktop's own: a grown-ups' gate before a store page, since on a
// computer nothing else stands between a child and the browser.
inline GameSettings desktopGameSettings() {
  GameSettings g = defaultGameSettings();
  g.parentalGate = true;
  return g;
}

struct DesktopSettings {
  desktop::WindowPrefs window;
  GameSettings game = desktopGameSettings();
  bool clickToCarry = false;    // a click picks a tool up, the next click puts it down
  bool switchScanning = false;  // one key plays: the pointer steps over what to press
  std::string language;         // the device language code the game is told; "" for LANG's
};

// One key of the settings file: its name (camelCase, like every key), the name it had before
// if it was renamed (still read), and how its value moves between the JSON object and the
// settings. read is false (and leaves the settings alone) for a value of the wrong type.
struct SettingsKey {
  const char* name;
  const char* kind;  // what a good value looks like, for the log line about a bad one
  std::function<bool(const nlohmann::json&, DesktopSettings&)> read;
  std::function<nlohmann::json(const DesktopSettings&)> write;
  const char* formerName = nullptr;
};

std::span<const SettingsKey> settingsKeys();

// The known key most like `name` (fewest letters to change, ignoring case).
const char* nearestKey(const std::string& name);

// Fills s from a settings object read from `where`: every key by its name or its former name;
// a value of the wrong kind and a key that is no setting each cost one line.
void readSettings(const nlohmann::json& object, DesktopSettings& s, const std::string& where);

}  // namespace deskhost
