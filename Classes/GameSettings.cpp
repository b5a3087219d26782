// The defaults of the game's settings.
#include "GameSettings.h"

// Supplies the game's settings: a fresh set of defaults by value, and one shared object that
// starts as a copy of them. The initializer goes by position, so its values must keep the order of
// the fields in GameSettings.
GameSettings defaultGameSettings() {
  return {
      "https://play.google.com/store/apps/details?id=com.tessaran.pretendsurgery",
      "https://play.google.com/store/apps/developer?id=Tessaran",
      true,
  };
}

GameSettings& gameSettings() {
  // Built on the first call only; later calls return the same object, so a change made through the
  // reference lasts until the program ends.
  static GameSettings settings = defaultGameSettings();
  return settings;
}
