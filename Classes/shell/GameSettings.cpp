// The defaults of the game's settings.
#include "shell/GameSettings.h"

GameSettings defaultGameSettings() {
  return {
      .gameStorePage = "https://play.google.com/store/apps/details?id=com.tessaran.pretendsurgery",
      .moreAppsStorePage = "https://play.google.com/store/apps/developer?id=Tessaran",
      .idleHints = true,
      // The phone's host keeps its own gate before the store, if any; the desktop turns this on.
      .parentalGate = false,
      .kiosk = false,
  };
}

GameSettings& gameSettings() {
  static GameSettings settings = defaultGameSettings();
  return settings;
}
