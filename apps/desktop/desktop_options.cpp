// The game's options on the shared command line.
#include "desktop_options.h"

#include "runtime/options.h"

namespace deskhost {
namespace {

constexpr const char* kWhat =
    "Pretend Surgery: a children's game of four pretend operations on a cartoon patient, played by "
    "dragging tools from a panel onto the body.";

// The keys and the files, as the player needs them; the store's folder as this user has it.
std::string footer() {
  return "Keys:\n"
         "  left mouse button or touch   the finger: press a tool, drag it, work it\n"
         "  Escape                       back; on the main menu it asks whether to quit\n"
         "  Enter or Escape in a dialog  NO (YES must be clicked)\n"
         "  F11 or Alt+Enter             full screen on and off\n"
         "\n"
         "Files:\n"
         "  ~/.local/share/pretend-surgery/UserDefault.json  the game's store, what it saves\n"
         "      (under $XDG_DATA_HOME when that is set; --store FILE for another)\n"
         "  ~/.config/pretend-surgery/settings.json  the window's size and full-screen choice\n"
         "      (under $XDG_CONFIG_HOME when that is set; --settings FILE for another)\n"
         "  ~/.cache/pretend-surgery/  the compiled shader programs, for a quicker start\n"
         "      (under $XDG_CACHE_HOME when that is set; safe to delete)\n"
         "\n"
         "Exit codes: 0 the game ended (or --until came), 2 a wrong option, 3 no display or GL,\n"
         "4 no asset pack, 5 the --record file could not be written.";
}

}  // namespace

void addDesktopOptions(CLI::App& app, DesktopOptions& o) {
  app.description(kWhat);
  app.footer(footer());
  app.add_option("--data", o.data,
                 "The folder reported as the mounted asset pack (the game looks in DIR/DATA)")
      ->check(runtime::notEmpty("a folder"));
  app.add_option(
      "--lang", o.lang,
      "The device language code, e.g. de (default: the settings file's, else from LANG)");
  app.add_option("--mount-delay", o.mountDelay,
                 "Seconds before the asset pack is reported mounted (default 0)")
      ->check(runtime::nonNegativeSeconds());
  app.add_option("--settings", o.settingsFile,
                 "The desktop settings file (default: ~/.config/pretend-surgery/settings.json)")
      ->check(runtime::notEmpty("a file name"));
  app.add_flag("--verbose", o.verbose, "Also write the game's debug lines");
  app.add_option("--game-page", o.gameStorePage, "The game's store page (rate button)");
  app.add_option("--more-apps-page", o.moreAppsStorePage,
                 "The store page of the maker's other apps");
  app.add_option("--idle-hints", o.idleHints,
                 "on or off: after a few quiet seconds a hand shows what to do (default on)");
  app.add_option("--parental-gate", o.parentalGate,
                 "on or off: a grown-up answers a question before a store page opens (default on)");
  app.add_option(
      "--kiosk", o.kiosk,
      "on or off: no store pages at all, and Escape never leaves the game (default off)");
  app.add_option("--click-to-carry", o.clickToCarry,
                 "on or off: in an operation a click picks a tool up and the next click puts it "
                 "down (default off)");
  app.add_option("--window", o.windowSize,
                 "WxH: the window's size this time (default: the last run's, else fit the screen)")
      ->check([](const std::string& v) {
        int w = 0, h = 0;
        return runtime::parseSize(v, &w, &h)
                   ? std::string()
                   : runtime::quoteValue(v) + " is not a size like 600x800";
      });
  app.add_option("--fullscreen", o.fullscreen,
                 "on or off: open full screen (default: as last time)");
  app.add_option("--storyboard", o.storyboard,
                 "Write a picture to DIR shortly after each operation step (and one at the start)")
      ->check(runtime::notEmpty("a folder"));
}

void applyOptions(const DesktopOptions& o, DesktopSettings& s) {
  if (o.gameStorePage) s.game.gameStorePage = *o.gameStorePage;
  if (o.moreAppsStorePage) s.game.moreAppsStorePage = *o.moreAppsStorePage;
  if (o.idleHints) s.game.idleHints = *o.idleHints;
  if (o.parentalGate) s.game.parentalGate = *o.parentalGate;
  if (o.kiosk) s.game.kiosk = *o.kiosk;
  if (o.clickToCarry) s.clickToCarry = *o.clickToCarry;
  if (!o.lang.empty()) s.language = o.lang;
  if (o.fullscreen) s.window.fullscreen = *o.fullscreen;
  if (o.windowSize) runtime::parseSize(*o.windowSize, &s.window.width, &s.window.height);
}

}  // namespace deskhost
