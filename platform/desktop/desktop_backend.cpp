// The desktop backend. A missing audio device only silences the game; a missing display or GL
// context stops the start with a message.
#include "desktop/desktop_backend.h"

#include <SDL.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>

#include "desktop/deferred_audio.h"
#include "desktop/driver_warmup.h"
#include "desktop/game_controllers.h"
#include "desktop/game_dialog.h"
#include "desktop/gl_window.h"
#include "desktop/mixer_audio.h"
#include "desktop/pointer_sprite.h"
#include "desktop/sdl_input.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/log.h"
#include "runtime/view_points.h"

namespace desktop {

struct DesktopBackend::State {
  std::unique_ptr<GLWindow> window;
  std::unique_ptr<DriverWarmup> warmup;
  bool shownOnce = false;          // a frame has been shown
  DeferredAudio* audio = nullptr;  // the audio engine owns it
  InputState input;
  std::function<bool()> carryWhere;  // where click-to-carry applies; none: everywhere
  std::string title = "Pretend Surgery";
  Uint64 nextFrame = 0;
  WindowPrefs prefs;
  int iconWidth = 0, iconHeight = 0;
  std::vector<unsigned char> icon;

  // The frame size the director knows stays the frame's: the window only frames the picture.
  void syncWindowSize() {
    SDL_Point size = window->windowSize();
    input.windowWidth = size.x;
    input.windowHeight = size.y;
    prefs.fullscreen = window->fullscreen();
    if (!prefs.fullscreen) {
      prefs.width = size.x;
      prefs.height = size.y;
    }
  }

  GameDialog dialog;
  GameControllers controllers;
  PointerSprite pointer;
  SwitchScan scan;
  std::function<ScanTargets()> scanTargets;

  void toggleFullscreen() {
    window->setFullscreen(!window->fullscreen());
    syncWindowSize();
  }
};

namespace {

// Long enough for the software rasteriser to compile the first frame's few shaders.
constexpr std::chrono::milliseconds kFirstFrameWait{400};

// Escape (the back key) and Enter close an open dialog with its safe answer; Alt+Enter stays
// the full-screen key.
bool isDialogKey(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERBUTTONDOWN) return e.cbutton.button == SDL_CONTROLLER_BUTTON_B;
  if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
  SDL_Keycode k = e.key.keysym.sym;
  bool enter = (k == SDLK_RETURN || k == SDLK_KP_ENTER) && !(e.key.keysym.mod & KMOD_ALT);
  return enter || k == SDLK_ESCAPE || k == SDLK_AC_BACK;
}

// Whether PATH names a folder holding an executable of that name.
bool programOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "";
  for (size_t start = 0; start <= folders.size();) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    std::string folder = folders.substr(start, end - start);
    if (folder.empty()) folder = ".";
    if (access((folder + "/" + name).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

bool isTouch(const runtime::ScriptEvent& e) {
  using T = runtime::ScriptEvent::Type;
  return e.type == T::Down || e.type == T::Move || e.type == T::Up || e.type == T::Cancel;
}

}  // namespace

// The dialog follows the pending alert: it opens for a new one and closes when a script's
// "alert" line answered it. A touch the game holds when it opens is cancelled for the game.
void DesktopBackend::followAlert(std::vector<runtime::ScriptEvent>& out) {
  const engine::AlertRequest* pending = pendingAlert().request();
  GameDialog& dialog = s_->dialog;
  if (!pending) {
    if (dialog.isOpen()) dialog.close();
    return;
  }
  const engine::AlertRequest* shown = dialog.request();
  if (shown && shown->title == pending->title && shown->message == pending->message) return;
  if (touchHeld(s_->input)) {
    runtime::ScriptEvent cancel;
    cancel.type = runtime::ScriptEvent::Type::Cancel;
    out.push_back(cancel);
    dropTouches(s_->input);
  }
  dialog.open(*pending, engine::Director::getInstance()->getWinSize(),
              [this](int button) { pendingAlert().answer(button); });
}

DesktopBackend::DesktopBackend(WindowPrefs prefs) : s_(std::make_unique<State>()) {
  s_->prefs = prefs;
}

void DesktopBackend::setSwitchScanning(bool on, std::function<ScanTargets()> targets) {
  s_->input.scanning = on;
  s_->input.pointer.shown = on;
  s_->scanTargets = std::move(targets);
}

void DesktopBackend::setClickToCarry(bool on, std::function<bool()> where) {
  s_->input.clickToCarry = on;
  s_->carryWhere = std::move(where);
}
DesktopBackend::~DesktopBackend() {
  stop();
}

bool DesktopBackend::start(const runtime::RunOptions& opts, std::string* error) {
  s_->window = GLWindow::open(s_->title, opts.frameWidth, opts.frameHeight, s_->prefs, error);
  if (!s_->window) return false;
  // The first frame shows once the driver has what it draws with (on a first start a blank
  // window a little longer, rather than a first frame that takes a tenth of a second).
  s_->warmup = DriverWarmup::begin(engine::Application::getGLContextAttrs(),
                                   engine::Application::getDrawStates(), opts.programCache);
  if (s_->warmup) s_->warmup->awaitFirstFrame(kFirstFrameWait);
  s_->input.frameWidth = opts.frameWidth;
  s_->input.frameHeight = opts.frameHeight;
  if (!s_->icon.empty()) s_->window->setIcon(s_->iconWidth, s_->iconHeight, s_->icon.data());
  s_->syncWindowSize();
  return true;
}

std::optional<runtime::Surface> DesktopBackend::surface(runtime::SurfaceAsk) {
  if (!s_->window) return std::nullopt;
  SDL_Point px = s_->window->drawableSize();
  runtime::Surface s;
  s.width = px.x;
  s.height = px.y;
  return s;
}

void DesktopBackend::rendererMade(const engine::GLRenderer& renderer, bool) {
  engine::traceLog("desktop: %s window, %s, vsync %s", s_->window->kind(),
                   renderer.glVersion().c_str(), s_->window->vsync() ? "on" : "off");
}

engine::Node* DesktopBackend::overlay() {
  const Pointer& p = s_->input.pointer;
  return s_->pointer.overlay(s_->dialog.rootNode(), p.shown && !s_->input.background, p.at,
                             holds(p.press) || s_->scan.phase() != SwitchScan::Phase::Choosing);
}

// The keys' and the stick's frame of movement, or the scan's.
void DesktopBackend::moveThePointer(std::vector<runtime::ScriptEvent>& out) {
  InputState& in = s_->input;
  if (!in.scanning) return stepPointer(in, 1.0f / 60, out);
  ScanTargets targets = s_->scanTargets ? s_->scanTargets() : ScanTargets{};
  s_->scan.step(targets, in.pointer.switchPressed, 1.0f / 60, in.pointer.at, out);
  in.pointer.switchPressed = false;
}

std::unique_ptr<engine::AudioBackend> DesktopBackend::audioDevice() {
  auto audio = deferredMixerAudio();
  s_->audio = audio.get();
  return audio;
}

std::optional<engine::Size> DesktopBackend::viewSize() const {
  return engine::Size{static_cast<float>(s_->input.windowWidth),
                      static_cast<float>(s_->input.windowHeight)};
}

void DesktopBackend::pollInput(std::vector<runtime::ScriptEvent>& out) {
  if (!s_->window) return;
  if (s_->audio) s_->audio->poll();
  s_->input.design = engine::Director::getInstance()->getWinSize();
  followAlert(out);
  SDL_Event e;
  std::vector<runtime::ScriptEvent> events;
  if (s_->carryWhere) setCarryHere(s_->carryWhere(), s_->input, events);
  while (SDL_PollEvent(&e)) {
    if (s_->controllers.handle(e)) continue;
    if (s_->dialog.isOpen() && isDialogKey(e)) {
      s_->dialog.safeAnswer();
      continue;
    }
    translateEvent(e, s_->input, events);
  }
  moveThePointer(events);
  for (const auto& ev : events) {
    if (s_->dialog.isOpen() && isTouch(ev))
      s_->dialog.touch(inDesignPoints(ev, s_->input));
    else
      out.push_back(ev);
  }
  // Closing the window says yes to an open dialog: the game hears the answer it would have had.
  if (s_->input.quit && s_->dialog.isOpen()) s_->dialog.answer(engine::kAlertReturn);
  if (s_->input.toggleFullscreen) {
    s_->input.toggleFullscreen = false;
    s_->toggleFullscreen();
  }
  if (s_->input.resized) {
    s_->input.resized = false;
    s_->syncWindowSize();
  }
}

bool DesktopBackend::soundStillOpening() {
  return DeferredAudio::anyOpening();
}

bool DesktopBackend::quitRequested() const {
  return s_->input.quit;
}

void DesktopBackend::present() {
  if (!s_->window) return;
  s_->window->swap();
  // The sound device opens once a frame is showing.
  if (s_->audio) s_->audio->begin();
}

void DesktopBackend::waitForNextFrame(double interval) {
  if (!s_->window) return;
  present();
  if (s_->warmup && !s_->shownOnce) s_->warmup->firstFrameShown();
  s_->shownOnce = true;
  // The gamepads open once a frame is showing (not after the last one), and the dialog's
  // panels are drawn then, away from the frames.
  s_->controllers.begin();
  s_->dialog.prepare();
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const auto step = static_cast<Uint64>(interval * static_cast<double>(freq));
  Uint64 now = SDL_GetPerformanceCounter();
  // More than a frame behind (a slow frame, a drag of the window): start counting afresh.
  if (s_->nextFrame == 0 || now > s_->nextFrame + step) s_->nextFrame = now;
  s_->nextFrame += step;
  if (now < s_->nextFrame) SDL_Delay(static_cast<Uint32>((s_->nextFrame - now) * 1000 / freq));
}

void DesktopBackend::setIcon(int width, int height, std::vector<unsigned char> rgba) {
  if (rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return;
  s_->iconWidth = width;
  s_->iconHeight = height;
  s_->icon = std::move(rgba);
  if (s_->window) s_->window->setIcon(width, height, s_->icon.data());
}

WindowPrefs DesktopBackend::windowPrefs() const {
  return s_->prefs;
}

void DesktopBackend::stop() {
  if (!s_->window) return;
  s_->syncWindowSize();
  // The runtime has let the sound device and the renderer go by now.
  s_->audio = nullptr;
  s_->controllers.end();
  s_->pointer = {};
  s_->warmup.reset();
  s_->window.reset();
}

void DesktopBackend::showMessageBox(const std::string& title, const std::string& text) {
  engine::log("message box: %s: %s", title.c_str(), text.c_str());
  SDL_Window* parent = s_->window ? s_->window->window() : nullptr;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), parent) !=
      0)
    engine::log("message box: not shown: %s", SDL_GetError());
}

// SDL hands the page to xdg-open without waiting to hear whether it ran, so a computer
// without one is found out here, where the game can still tell the player.
bool DesktopBackend::openURL(const std::string& url) {
  if (!programOnPath("xdg-open")) {
    engine::log("open url: %s not opened: no xdg-open to open it with (the xdg-utils package)",
                url.c_str());
    return false;
  }
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  engine::log("open url: %s not opened: %s", url.c_str(), SDL_GetError());
  return false;
}

void DesktopBackend::setWindowTitle(const std::string& title) {
  s_->title = title;
  if (s_->window) SDL_SetWindowTitle(s_->window->window(), title.c_str());
}

}  // namespace desktop
