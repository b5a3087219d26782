// The desktop backend. A missing audio device only silences the game; a missing display or GL
// context stops the start with a message.
#include "desktop/desktop_backend.h"

#include <SDL.h>

#include "desktop/alert_box.h"
#include "desktop/gl_window.h"
#include "desktop/mixer_audio.h"
#include "desktop/sdl_input.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/io/image_decoder.h"
#include "engine/log.h"
#include "engine/render/gl_renderer.h"

namespace desktop {

struct DesktopBackend::State {
  std::unique_ptr<GLWindow> window;
  std::unique_ptr<engine::GLRenderer> renderer;
  InputState input;
  std::string title = "Pretend Surgery";
  Uint64 nextFrame = 0;

  void syncWindowSize() {
    SDL_Point size = window->windowSize();
    input.windowWidth = size.x;
    input.windowHeight = size.y;
    engine::Director::getInstance()->setFrameSize(
        {static_cast<float>(size.x), static_cast<float>(size.y)});
  }
};

DesktopBackend::DesktopBackend() : s_(std::make_unique<State>()) {}
DesktopBackend::~DesktopBackend() {
  stop();
}

bool DesktopBackend::start(const runner::RunOptions& opts, std::string* error) {
  s_->window = GLWindow::open(s_->title, opts.frameWidth, opts.frameHeight, error);
  if (!s_->window) return false;
  s_->renderer = engine::GLRenderer::create(error);
  if (!s_->renderer) {
    *error = "no usable GL context: " + *error;
    s_->window.reset();
    return false;
  }
  engine::log("desktop: %s window, %s", s_->window->kind(), s_->renderer->glVersion().c_str());
  engine::Renderer::setCurrent(s_->renderer.get());
  s_->syncWindowSize();

  std::string why;
  if (auto audio = MixerAudio::open(&why))
    engine::AudioEngine::getInstance()->setBackend(std::move(audio));
  else
    engine::log("audio: no audio device (%s); the game plays silent", why.c_str());
  return true;
}

void DesktopBackend::pollInput(std::vector<runner::ScriptEvent>& out) {
  if (!s_->window) return;
  s_->input.design = engine::Director::getInstance()->getWinSize();
  SDL_Event e;
  while (SDL_PollEvent(&e)) translateEvent(e, s_->input, out);
  if (s_->input.resized) {
    s_->input.resized = false;
    s_->syncWindowSize();
  }
  // A dialog asked for during the last frame is shown now, outside the game's own call.
  if (const engine::AlertRequest* request = pendingAlert().request())
    pendingAlert().answer(showAlertBox(*request, s_->window->window()));
}

bool DesktopBackend::quitRequested() const {
  return s_->input.quit;
}

void DesktopBackend::beginDraw() {
  if (!s_->renderer) return;
  SDL_Point px = s_->window->drawableSize();
  s_->renderer->beginFrame(0, px.x, px.y, engine::Director::getInstance()->getWinSize(),
                           {0, 0, 0, 1});
}

void DesktopBackend::endDraw() {
  if (s_->renderer) s_->renderer->endFrame();
}

bool DesktopBackend::capture(const std::string& path) {
  if (!s_->renderer) return false;
  auto img = s_->renderer->readScreen();
  std::string why;
  if (engine::writePngFile(path, img->width, img->height, img->rgba.data(), &why)) return true;
  engine::log("screenshot: %s not written: %s", path.c_str(), why.c_str());
  return false;
}

void DesktopBackend::waitForNextFrame(double interval) {
  if (!s_->window) return;
  s_->window->swap();
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const auto step = static_cast<Uint64>(interval * static_cast<double>(freq));
  Uint64 now = SDL_GetPerformanceCounter();
  // More than a frame behind (a slow frame, a drag of the window): start counting afresh.
  if (s_->nextFrame == 0 || now > s_->nextFrame + step) s_->nextFrame = now;
  s_->nextFrame += step;
  if (now < s_->nextFrame) SDL_Delay(static_cast<Uint32>((s_->nextFrame - now) * 1000 / freq));
}

void DesktopBackend::stop() {
  if (!s_->window) return;
  // Sound and GPU storage go before the context and the device they belong to.
  engine::AudioEngine::getInstance()->setBackend(nullptr);
  s_->renderer.reset();
  s_->window.reset();
}

void DesktopBackend::showMessageBox(const std::string& title, const std::string& text) {
  engine::log("message box: %s: %s", title.c_str(), text.c_str());
  SDL_Window* parent = s_->window ? s_->window->window() : nullptr;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), parent) !=
      0)
    engine::log("message box: not shown: %s", SDL_GetError());
}

bool DesktopBackend::openURL(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  engine::log("open url: %s not opened: %s", url.c_str(), SDL_GetError());
  return false;
}

void DesktopBackend::setWindowTitle(const std::string& title) {
  s_->title = title;
  if (s_->window) SDL_SetWindowTitle(s_->window->window(), title.c_str());
}

}  // namespace desktop
