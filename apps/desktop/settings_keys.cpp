// Every key of the desktop settings file, one line each.
#include "settings_key.h"

namespace deskhost {

using desktop::WindowPrefs;
using S = DesktopSettings;

std::span<const SettingsKey> settingsKeys() {
  static const SettingsKey keys[] = {
      settingsKey("windowWidth", &S::window, &WindowPrefs::width),
      settingsKey("windowHeight", &S::window, &WindowPrefs::height),
      settingsKey("fullscreen", &S::window, &WindowPrefs::fullscreen),
      settingsKey("idle_hints", &S::game, &GameSettings::idleHints),
      settingsKey("parentalGate", &S::game, &GameSettings::parentalGate),
      settingsKey("kiosk", &S::game, &GameSettings::kiosk),
      settingsKey("clickToCarry", &S::clickToCarry),
      settingsKey("language", &S::language),
  };
  return keys;
}

}  // namespace deskhost
