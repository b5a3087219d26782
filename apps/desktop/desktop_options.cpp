// The game's options on the shared command line, and the help text around them: what the game
// is and its keys before the options, the files it keeps after them.
#include "desktop_options.h"

#include "runtime/help_format.h"
#include "runtime/options.h"

namespace deskhost {
namespace {

constexpr size_t kColumn = 32;  // where the help text's descriptions start

// "  tag   text", the text wrapped under itself, as the option lines are.
std::string entry(const std::string& tag, const std::string& text) {
  std::string head = "  " + tag;
  // The 2 is the smallest gap between tag and text. "arrow keys, gamepad stick" makes a head of 27
  // characters, padded with 5 spaces; the settings file's path makes one of 41, so its text starts
  // on the next line. The test also keeps kColumn - head.size(), which is unsigned, from wrapping
  // round to a huge count.
  head += head.size() + 2 > kColumn ? "\n" + std::string(kColumn, ' ')
                                    : std::string(kColumn - head.size(), ' ');
  // 79 - 32 leaves 47 characters of text a line, so a help line stays within 79 columns.
  return head + runtime::wrapText(text, 79 - kColumn, kColumn) + "\n";
}

std::string description() {
  // Neighbouring literals join before + is applied, so each + has a std::string from entry on one
  // side.
  return "Pretend Surgery, a children's game: four pretend operations on a cartoon patient, two "
         "on the heart, one on the stomach and one on the leg, played by dragging tools from a "
         "panel onto the body. Nothing is scored or locked, there are no ads, and the game "
         "never goes on the network. Without options it opens a window and plays.\n"
         "\n"
         "Keys:\n" +
         entry("mouse or touch screen", "the finger: press a tool, drag it, work it") +
         entry("arrow keys, gamepad stick", "move the pointer on the screen") +
         entry("Enter, Space, gamepad A",
               "press with the pointer; in an operation the first press picks the tool up and "
               "the next puts it down") +
         entry("Escape, gamepad B", "back; on the main menu it asks whether to quit") +
         entry("Enter or Escape in a dialog", "NO (YES must be pressed with the pointer)") +
         entry("F11 or Alt+Enter", "full screen on and off") +
         "\n"
         "With --switch-scanning on, one key (Space, Enter or gamepad A) plays: the pointer "
         "steps over the tool and its targets by itself, and the key presses.";
}

// The files, as this user has them.
std::string footer() {
  // These paths are fixed text, while main.cpp builds the real ones from kAppFolder: a changed
  // folder name has to be changed here too, and in the text of --settings.
  return "Files:\n" +
         entry("~/.local/share/pretend-surgery/UserDefault.json",
               "what the game saves: only settings a phone's host shares, no progress "
               "(under $XDG_DATA_HOME when that is set; --store FILE for another)") +
         entry("~/.config/pretend-surgery/settings.json",
               "the settings: the window's size, full screen and every option that is also a "
               "setting (under $XDG_CONFIG_HOME when that is set; --settings FILE for another)") +
         entry("~/.cache/pretend-surgery/",
               "the compiled shader programs, for a quicker start (under $XDG_CACHE_HOME when "
               "that is set; safe to delete)");
}

// An option that takes a value rather than a flag, so that "off" can overrule an "on" from the
// settings file. Without the option, value stays empty, which applyOptions reads as nothing said.
CLI::Option* onOff(CLI::App& app, const char* name, std::optional<bool>& value, const char* what) {
  return app.add_option(name, value, what)->option_text("on|off");
}

}  // namespace

// The options write into o when the command line is parsed, after this returns, so o must live
// until then.
void addDesktopOptions(CLI::App& app, DesktopOptions& o) {
  app.description(description());
  app.footer(footer());
  // What a player or a parent sets, in the order they are likely to look for it.
  onOff(app, "--fullscreen", o.fullscreen, "Open full screen (default: as last time)");
  app.add_option("--window", o.windowSize,
                 "The window's size this time (default: the last run's, else fit the screen)")
      ->option_text("WxH")
      ->check([](const std::string& v) {
        // A check answers with an empty string for a good value and with the error text for a bad
        // one. The numbers are dropped here; applyOptions parses the text again.
        int w = 0, h = 0;
        return runtime::parseSize(v, &w, &h)
                   ? std::string()
                   : runtime::quoteValue(v) + " is not a size like 600x800";
      });
  // Empty text counts as not given, here and in DesktopSettings, where it makes main fall back to
  // LANG.
  app.add_option("--lang", o.lang,
                 "The language, e.g. de (default: the settings file's, else from LANG)")
      ->option_text("CODE");
  onOff(app, "--click-to-carry", o.clickToCarry,
        "In an operation a click picks a tool up and the next click puts it down (default off)");
  onOff(app, "--switch-scanning", o.switchScanning,
        "One key plays: the pointer steps over the tool and its targets by itself (default off)");
  onOff(app, "--kiosk", o.kiosk,
        "No store pages at all, and Escape never leaves the game (default off)");
  onOff(app, "--parental-gate", o.parentalGate,
        "A grown-up answers a question before a store page opens (default on)");
  onOff(app, "--idle-hints", o.idleHints,
        "After a few quiet seconds a hand shows what to do (default on)");
  // main takes an empty name for a missing option and would use the default file. The value is not
  // in applyOptions because main needs it before it can load any settings.
  app.add_option("--settings", o.settingsFile,
                 "The settings file (default: ~/.config/pretend-surgery/settings.json)")
      ->option_text("FILE")
      ->check(runtime::notEmpty("a file name"));
  app.add_flag("--verbose", o.verbose,
               "Also write the game's debug lines, and in a window the runner's lines");

  // Returns the option again, so that option_text and check can be chained onto the call.
  auto testing = [](CLI::Option* opt) { return opt->group(runtime::kTestingOptions); };
  testing(app.add_option("--data", o.data,
                         "The folder reported as the mounted asset pack (the game looks in "
                         "DIR/DATA)"))
      ->option_text("DIR")
      ->check(runtime::notEmpty("a folder"));
  testing(app.add_option("--mount-delay", o.mountDelay,
                         "Seconds before the asset pack is reported mounted (default 0)"))
      ->option_text("S")
      ->check(runtime::nonNegativeSeconds());
  // An empty folder name would leave the storyboard off, since main starts it only for a name that
  // is not empty.
  testing(app.add_option("--storyboard", o.storyboard,
                         "Write a picture to DIR shortly after each operation step (and one at "
                         "the start)"))
      ->option_text("DIR")
      ->check(runtime::notEmpty("a folder"));
  testing(app.add_option("--game-page", o.gameStorePage, "The game's store page (rate button)"))
      ->option_text("URL");
  testing(app.add_option("--more-apps-page", o.moreAppsStorePage,
                         "The store page of the maker's other apps"))
      ->option_text("URL");
}

// Call it after the settings file is loaded, or the file would overwrite the command line. main
// copies the result as atStart only afterwards, so values given for this run are already in the
// copy that saveChanges compares with.
void applyOptions(const DesktopOptions& o, DesktopSettings& s) {
  if (o.gameStorePage) s.game.gameStorePage = *o.gameStorePage;
  if (o.moreAppsStorePage) s.game.moreAppsStorePage = *o.moreAppsStorePage;
  // The test asks whether the option was given, not what it says: "--idle-hints off" holds false
  // and still replaces a true from the file.
  if (o.idleHints) s.game.idleHints = *o.idleHints;
  if (o.parentalGate) s.game.parentalGate = *o.parentalGate;
  if (o.kiosk) s.game.kiosk = *o.kiosk;
  if (o.clickToCarry) s.clickToCarry = *o.clickToCarry;
  if (o.switchScanning) s.switchScanning = *o.switchScanning;
  if (!o.lang.empty()) s.language = o.lang;
  if (o.fullscreen) s.window.fullscreen = *o.fullscreen;
  // "600x800" sets width 600 and height 800. The result of parseSize can be ignored because the
  // option's check has already turned bad text away.
  if (o.windowSize) runtime::parseSize(*o.windowSize, &s.window.width, &s.window.height);
}

}  // namespace deskhost
