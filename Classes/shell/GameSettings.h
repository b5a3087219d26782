// The game's settings: values a host may replace before launch. Their defaults live in
// GameSettings.cpp and nowhere else.
#pragma once

#include <string>

struct GameSettings {
  std::string gameStorePage;      // the game's own store page (the rate button)
  std::string moreAppsStorePage;  // the maker's page of other apps (the more-apps button)
  bool idleHints = true;          // the hand shows what to do after a few quiet seconds
  bool parentalGate = false;      // a grown-ups' gate stands before a store page
  bool kiosk = false;             // no store pages at all; the back key never leaves the game
};

// The settings in use; a host may change them before launch.
GameSettings& gameSettings();
// The defaults.
GameSettings defaultGameSettings();
