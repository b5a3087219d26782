// pretend-surgery: the desktop game. Creates the application as the phone's start-up hook
// would, stands the desktop host in for the Java side, and hands over to the runner.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "desktop/desktop_backend.h"
#include "desktop/display_connection.h"
#include "desktop/library_noise.h"
#include "desktop_host.h"
#include "desktop_options.h"
#include "engine/io/file_utils.h"
#include "engine/log.h"
#include "headless/headless_backend.h"
#include "hints/NextGesture.h"
#include "memory_settings.h"
#include "missing_pack.h"
#include "pack_search.h"
#include "runtime/options.h"
#include "runtime/run.h"
#include "runtime/user_folders.h"
#include "settings_file.h"
#include "shell/GameApp.h"
#include "shell/GameSettings.h"
#include "shell/Globals.h"
#include "storyboard/Storyboard.h"
#include "window_icon.h"

namespace {

constexpr const char* kWindowTitle = "Pretend Surgery";
constexpr const char* kAppFolder = "pretend-surgery";
constexpr const char* kAppId = "com.tessaran.pretendsurgery";

// The window's class on X11 is the menu entry's StartupWMClass, and its id on Wayland the menu
// entry's name, so a dock shows the game under its own icon (whatever the binary is called).
void nameTheWindowClass() {
  setenv("SDL_VIDEO_X11_WMCLASS", kAppFolder, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", kAppId, 0);
}

// "de_DE.UTF-8" gives "de".
std::string languageFromEnvironment() {
  const char* lang = std::getenv("LANG");
  std::string code = lang ? lang : "";
  return code.substr(0, code.find_first_of("_.@"));
}

// The storyboard's first picture is the start: asking for it gives a headless run its frames.
// false after one line when dir is no folder and cannot be made one.
bool startStoryboard(const std::string& dir, runtime::RunOptions& opts, runtime::RunHooks& hooks) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (!std::filesystem::is_directory(dir, ec)) {
    std::fprintf(stderr, "%s: --storyboard: %s is not a folder\n", kAppFolder,
                 runtime::quoteValue(dir).c_str());
    return false;
  }
  Storyboard::setDirectory(dir);
  opts.screenshots.insert(opts.screenshots.begin(), {0.0, dir + "/000-start.png"});
  hooks.afterDraw = [](double time) {
    for (const std::string& file : Storyboard::due(time)) runtime::requestCapture(file);
  };
  return true;
}

// What the game offers a switch player now: the strokes its idle hint would show.
desktop::ScanTargets scanTargets() {
  NextGesture next = nextGesture();
  desktop::ScanTargets t{next.ready, {}};
  for (const HintStroke& s : next.strokes) t.strokes.push_back({s.points, s.rubs});
  return t;
}

// --data names a pack of its own; without one the installed (or source-tree) pack stands in.
std::optional<std::string> packFolder(const deskhost::DesktopOptions& desk) {
  if (auto pack = deskhost::findPack(deskhost::thisBinarysPackPlaces())) return pack;
  std::error_code ec;
  if (!desk.data.empty() && std::filesystem::is_directory(desk.data + "/DATA", ec))
    return desk.data;
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  deskhost::applyMemorySettings();
  runtime::RunOptions opts;
  deskhost::DesktopOptions desk;
  int code = runtime::parseCommandLine(argc, argv, opts, kAppFolder,
                                       [&desk](CLI::App& app) { addDesktopOptions(app, desk); });
  if (code >= 0) return code;
  engine::setDebugLines(desk.verbose);
  // A player's terminal stays quiet; the runner's lines are for scripts, tests and --verbose.
  engine::setTraceLines(desk.verbose || opts.headless || !opts.scriptFile.empty());
  desktop::setLibrariesQuiet(!desk.verbose);

  deskhost::SettingsFile settingsFile(desk.settingsFile.empty()
                                          ? deskhost::SettingsFile::defaultPath(kAppFolder)
                                          : desk.settingsFile);
  deskhost::DesktopSettings settings;
  settingsFile.load(settings);
  applyOptions(desk, settings);
  const deskhost::DesktopSettings atStart = settings;

  auto pack = packFolder(desk);
  if (!pack)
    return deskhost::reportMissingPack(opts,
                                       deskhost::packCandidates(deskhost::thisBinarysPackPlaces()));
  engine::FileUtils::getInstance()->setDefaultResourceRoot(*pack + "/DATA");
  if (opts.storeFile.empty()) opts.storeFile = runtime::defaultStoreFile(kAppFolder);
  gameSettings() = settings.game;

  // Before the splash's decoding threads start (see display_connection.h).
  std::optional<desktop::DisplayConnection> display;
  if (!opts.headless) display.emplace();
  GameApp& app = createGameApp();
  app.setCurrentLanguageCode(settings.language.empty() ? languageFromEnvironment()
                                                       : settings.language);
  deskhost::DesktopHost host({desk.data.empty() ? *pack : desk.data, desk.mountDelay});
  HostLayer::setCurrent(&host);

  runtime::RunHooks hooks;
  hooks.beforeLaunch = [&host] { host.createView(kWindowTitle); };
  hooks.onFrame = [&host](double time) { host.onFrame(time); };
  if (!desk.storyboard.empty() && !startStoryboard(desk.storyboard, opts, hooks)) return 2;

  int rc = 0;
  if (opts.headless) {
    headless::HeadlessBackend backend;
    rc = runtime::run(app, backend, opts, hooks);
  } else {
    opts.programCache = runtime::cacheHome() + "/" + kAppFolder;
    nameTheWindowClass();
    desktop::DesktopBackend backend(settings.window);
    deskhost::WindowIcon icon = deskhost::windowIcon();
    backend.setIcon(icon.width, icon.height, std::move(icon.rgba));
    // Carrying is for the tools: the menus' buttons keep plain clicks.
    backend.setClickToCarry(settings.clickToCarry, [] { return inlevel; });
    backend.setSwitchScanning(settings.switchScanning, scanTargets);
    rc = runtime::run(app, backend, opts, hooks);
    settings.window = backend.windowPrefs();
    settingsFile.saveChanges(atStart, settings);
  }
  HostLayer::setCurrent(nullptr);
  // Everything the game keeps is written by now; a sound device still opening is left to the
  // system rather than waited for.
  if (desktop::DesktopBackend::soundStillOpening()) {
    std::fflush(nullptr);
    std::_Exit(rc);
  }
  return rc;
}
