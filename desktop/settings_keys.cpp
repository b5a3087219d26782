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
  };
  return keys;
}

}  // namespace deskhost
