// pretend-surgery: the desktop game. Creates the application as the phone's start-up hook
// would, stands the desktop host in for the Java side, and hands over to the runner.
#include <filesystem>
#include <string>

#include "GameApp.h"
#include "GameSettings.h"
#include "Storyboard.h"
#include "desktop_host.h"
#include "engine/io/file_utils.h"
#include "runner/desktop_or_headless.h"
#include "runner/options.h"
#include "runner/run.h"

namespace {

// Parses the command line, then puts the pack folder, store file and settings in place, creates
// the game, makes the desktop host current and runs the loop on the chosen backend. The host is
// reached from the run's hooks by reference, so it stays in main's scope until the run has
// returned.
constexpr const char* kWindowTitle = "Pretend Surgery";
constexpr const char* kAppFolder = "pretend-surgery";

// The installed pack beside the binary (<prefix>/share/pretend-surgery), else the source tree's.
std::string defaultPackFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // Two parents up from the binary is the prefix: /usr/bin/game gives
    // /usr/share/pretend-surgery. It counts only if it has a DATA folder, so a build tree falls
    // through to the source assets.
    auto installed = exe.parent_path().parent_path() / "share" / kAppFolder;
    if (std::filesystem::is_directory(installed / "DATA", ec)) return installed.string();
  }
  return PS_SOURCE_ASSETS;
}

// "de_DE.UTF-8" gives "de".
std::string languageFromEnvironment() {
  const char* lang = std::getenv("LANG");
  std::string code = lang ? lang : "";
  // With no separator find_first_of returns npos and the whole text is kept; an unset LANG gives
  // an empty code.
  return code.substr(0, code.find_first_of("_.@"));
}

struct DesktopOptions {
  std::string data;
  std::string lang;
  double mountDelay = 0;
  // Starts from the defaults, since an option that is not given leaves its field untouched.
  GameSettings settings = defaultGameSettings();
  std::string storyboard;
};

void addOptions(CLI::App& app, DesktopOptions& o) {
  app.add_option("--data", o.data,
                 "The folder reported as the mounted asset pack (the game looks in DIR/DATA)");
  app.add_option("--lang", o.lang, "The device language code (default: from LANG)");
  app.add_option("--mount-delay", o.mountDelay,
                 "Seconds before the asset pack is reported mounted (default 0)")
      ->check(runner::nonNegativeSeconds());
  app.add_option("--game-page", o.settings.gameStorePage, "The game's store page (rate button)");
  app.add_option("--more-apps-page", o.settings.moreAppsStorePage,
                 "The store page of the maker's other apps");
  app.add_option("--storyboard", o.storyboard,
                 "Write a picture to DIR shortly after each operation step (and one at the start)");
}

// The storyboard's first picture is the start: asking for it gives a headless run its frames.
void startStoryboard(const std::string& dir, runner::RunOptions& opts, runner::RunHooks& hooks) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  Storyboard::setDirectory(dir);
  // Goes in front of the pictures already asked for, as its time of 0 is the earliest.
  opts.screenshots.insert(opts.screenshots.begin(), {0.0, dir + "/000-start.png"});
  hooks.afterDraw = [](double time) {
    for (const std::string& file : Storyboard::due(time)) runner::requestCapture(file);
  };
}

}  // namespace

int main(int argc, char** argv) {
  runner::RunOptions opts;
  DesktopOptions desk;
  int code = runner::parseCommandLine(argc, argv, opts, kAppFolder,
                                      [&desk](CLI::App& app) { addOptions(app, desk); });
  // A code of zero or more ends the program here with that exit code; a negative one means carry
  // on.
  if (code >= 0) return code;

  std::string pack = defaultPackFolder();
  // The root and the settings are set before createGameApp, so they are there for anything the
  // game reads while it is being built.
  engine::FileUtils::getInstance()->setDefaultResourceRoot(pack + "/DATA");
  if (opts.storeFile.empty()) opts.storeFile = runner::defaultStoreFile(kAppFolder);
  gameSettings() = desk.settings;

  GameApp& app = createGameApp();
  app.setCurrentLanguageCode(desk.lang.empty() ? languageFromEnvironment() : desk.lang);
  // --data changes only the folder the host reports as mounted; the default resource root stays on
  // the pack found above.
  deskhost::DesktopHost host({desk.data.empty() ? pack : desk.data, desk.mountDelay});
  HostLayer::setCurrent(&host);

  runner::RunHooks hooks;
  hooks.beforeLaunch = [&host] { host.createView(kWindowTitle); };
  hooks.onFrame = [&host](double time) { host.onFrame(time); };
  // Comes before the backend and the run, because it adds to both opts and hooks.
  if (!desk.storyboard.empty()) startStoryboard(desk.storyboard, opts, hooks);
  auto backend = runner::makeBackend(opts);
  int rc = runner::run(app, *backend, opts, hooks);
  HostLayer::setCurrent(nullptr);
  return rc;
}
