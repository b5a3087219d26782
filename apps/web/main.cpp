// pretend-surgery in a web page: the game's start-up as on the desktop, with the runner's
// options taken from the page's address (the page passes them as the program's arguments),
// the store in local storage, and the run stepped by the browser's animation frames. The page
// hears which scene starts: the menus let it fetch the rest of the pack, an operation keeps the
// screen on; and it fetches the praise of the game's own language.
#include <memory>
#include <string>

#include "desktop_host.h"
#include "engine/core/director.h"
#include "engine/io/file_utils.h"
#include "runtime/options.h"
#include "runtime/run.h"
#include "shell/GameApp.h"
#include "shell/GameSettings.h"
#include "shell/Globals.h"
#include "web/page_loop.h"
#include "web/web_backend.h"
#include "web/web_js.h"

namespace {

constexpr const char* kWindowTitle = "Pretend Surgery";
constexpr const char* kAppFolder = "pretend-surgery";
// Where the page's packed files are: the asset pack, as a phone would mount it.
constexpr const char* kPackFolder = "/pack";
constexpr const char* kStoreKey = "pretend-surgery/UserDefault.json";

struct PageOptions {
  std::string lang;
  double mountDelay = 0;
  bool everyFrame = false;
};

// Everything the page keeps alive after main() returns.
struct Game {
  runtime::RunOptions opts;
  PageOptions page;
  runtime::RunHooks hooks;
  std::unique_ptr<deskhost::DesktopHost> host;
  std::unique_ptr<web::WebBackend> backend;
  std::unique_ptr<runtime::RunLoop> loop;
};

int ended(int code) {
  ps_web_run_ended(code);
  return code;
}

constexpr const char* kMenusScene = "MainScreen";
constexpr const char* kOperationScenes[] = {
#define LEVEL(sceneClass, ad, card, pictures, script, seconds) #sceneClass,
#include "shell/LevelTable.h"
#undef LEVEL
};

void sceneStarted(const std::string& name) {
  if (name == kMenusScene) ps_web_menus_shown();
  bool operation = false;
  for (const char* scene : kOperationScenes) operation = operation || name == scene;
  ps_web_keep_awake(operation);
}

// Before the pack is reported mounted: the game's language is known by then, and its folder of
// praise must exist for the game to look there.
void choosePraiseOnce() {
  static bool chosen = false;
  if (chosen) return;
  chosen = true;
  ps_web_choose_praise(GameApp::languageCodeFor(LanguageID).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  static Game g;
  int code = runtime::parseCommandLine(argc, argv, g.opts, kAppFolder, [](CLI::App& app) {
    app.add_option("--lang", g.page.lang, "The device language code (default: the browser's)");
    app.add_option("--mount-delay", g.page.mountDelay,
                   "Seconds before the asset pack is reported mounted (default 0)")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--every-frame", g.page.everyFrame,
                 "Headless: draw every frame and wait for it (the frame-time figure)");
  });
  if (code >= 0) return ended(code);

  engine::FileUtils::getInstance()->setDefaultResourceRoot(std::string(kPackFolder) + "/DATA");
  g.opts.storeFile.clear();  // the store lives in the page's local storage
  gameSettings() = defaultGameSettings();

  // The backend first: the page's one thread is known before the app asks for a picture.
  g.backend = std::make_unique<web::WebBackend>(kStoreKey);
  GameApp& app = createGameApp();
  app.setCurrentLanguageCode(g.page.lang);
  g.host =
      std::make_unique<deskhost::DesktopHost>(deskhost::HostConfig{kPackFolder, g.page.mountDelay});
  HostLayer::setCurrent(g.host.get());
  g.hooks.beforeLaunch = [] { g.host->createView(kWindowTitle); };
  g.hooks.onFrame = [](double time) {
    choosePraiseOnce();
    g.host->onFrame(time);
  };

  g.loop = std::make_unique<runtime::RunLoop>(app, *g.backend, g.opts, g.hooks);
  code = g.loop->start();
  if (code >= 0) return ended(code);
  auto* director = engine::Director::getInstance();
  director->onSceneStarted = [logged = std::move(director->onSceneStarted)](const std::string& n) {
    if (logged) logged(n);
    sceneStarted(n);
  };
  web::runInPage(*g.loop, *g.backend, g.opts.headless, g.page.everyFrame);
  return 0;
}
