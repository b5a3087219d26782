// The game's own command-line options, besides the runner's: the window, the language, the
// settings a parent sets, the settings file; for tests, the pack, the mount delay, the store
// pages and the storyboard. Values that are also settings
// stay unset unless given, so the command line wins over the settings file only where it speaks.
#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

#include "desktop_settings.h"

namespace deskhost {

struct DesktopOptions {
  std::string data;
  std::string lang;
  double mountDelay = 0;
  std::string settingsFile;
  std::string storyboard;
  bool verbose = false;
  std::optional<std::string> gameStorePage, moreAppsStorePage;
  std::optional<bool> idleHints;
  std::optional<bool> parentalGate, kiosk, clickToCarry, switchScanning, fullscreen;
  std::optional<std::string> windowSize;  // WxH, checked when parsed
};

void addDesktopOptions(CLI::App& app, DesktopOptions& o);
// The options that are settings, over what the settings file gave.
void applyOptions(const DesktopOptions& o, DesktopSettings& s);

}  // namespace deskhost
