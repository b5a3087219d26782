// The game's options on the shared command line.
#include "desktop_options.h"

#include "runner/options.h"

namespace deskhost {

// Binds the command line to a DesktopOptions and then lays the options that were given over the
// settings. The parser keeps references to the fields of o, so o has to outlive the parsing, and
// applyOptions has a use only after it.
void addDesktopOptions(CLI::App& app, DesktopOptions& o) {
  app.add_option("--data", o.data,
                 "The folder reported as the mounted asset pack (the game looks in DIR/DATA)");
  app.add_option("--lang", o.lang, "The device language code (default: from LANG)");
  app.add_option("--mount-delay", o.mountDelay,
                 "Seconds before the asset pack is reported mounted (default 0)")
      ->check(runner::nonNegativeSeconds());
  app.add_option("--settings", o.settingsFile,
                 "The desktop settings file (default: ~/.config/pretend-surgery/settings.json)");
  app.add_flag("--verbose", o.verbose, "Also write the game's debug lines");
  app.add_option("--game-page", o.gameStorePage, "The game's store page (rate button)");
  app.add_option("--more-apps-page", o.moreAppsStorePage,
                 "The store page of the maker's other apps");
  app.add_option("--idle-hints", o.idleHints,
                 "on or off: after a few quiet seconds a hand shows what to do (default on)");
  app.add_option("--storyboard", o.storyboard,
                 "Write a picture to DIR shortly after each operation step (and one at the start)");
}

// An option left off the command line is empty here and leaves the value in s alone, so s should
// already hold its defaults or stored values when this runs.
void applyOptions(const DesktopOptions& o, DesktopSettings& s) {
  if (o.gameStorePage) s.game.gameStorePage = *o.gameStorePage;
  if (o.moreAppsStorePage) s.game.moreAppsStorePage = *o.moreAppsStorePage;
  if (o.idleHints) s.game.idleHints = *o.idleHints;
}

}  // namespace deskhost
