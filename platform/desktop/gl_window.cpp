// Window and context. Under X11 a GL ES context through GLX's ES profile presents about twice
// as fast as one through EGL on Mesa's software rasteriser, so GLX is asked first, then EGL,
// then desktop GL through GLX. The renderer's shader and calls work on all three.
#include "desktop/gl_window.h"

#include <algorithm>
#include <cmath>

#include "desktop/display_connection.h"
#include "desktop/window_manager.h"
#include "engine/core/application.h"
#include "engine/log.h"

namespace desktop {
namespace {
constexpr float kScreenShare = 0.9f;  // room for title bar, panels and borders
constexpr int kSmallestSide = 120;    // a remembered size below this is a mistake, not a choice

struct ContextKind {
  const char* name;
  const char* forceEgl;
  int profile, major, minor;
};

constexpr ContextKind kKinds[] = {
    {"GL ES 2.0 (GLX)", "0", SDL_GL_CONTEXT_PROFILE_ES, 2, 0},
    {"GL ES 2.0 (EGL)", "1", SDL_GL_CONTEXT_PROFILE_ES, 2, 0},
    {"GL 3.0 (GLX)", "0", SDL_GL_CONTEXT_PROFILE_COMPATIBILITY, 3, 0},
};

// Vsync where the driver has it (late frames tear rather than wait, where it can); the runner's
// own pacing still holds the game at 60 frames a second on faster screens.
bool enableVsync() {
  return SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

bool isInvisible(const char* driver) {
  return SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0;
}
// The sizes the game asked for before its view exists.
void setContextSizes(const engine::GLContextAttrs& a) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
}
}  // namespace

SDL_Point fitToScreen(int frameW, int frameH, int screenW, int screenH) {
  if (screenW <= 0 || screenH <= 0) return {frameW, frameH};
  float s = std::min({1.f, kScreenShare * static_cast<float>(screenW) / static_cast<float>(frameW),
                      kScreenShare * static_cast<float>(screenH) / static_cast<float>(frameH)});
  return {std::max(1, static_cast<int>(std::lround(static_cast<float>(frameW) * s))),
          std::max(1, static_cast<int>(std::lround(static_cast<float>(frameH) * s)))};
}

SDL_Point openingSize(int frameW, int frameH, const WindowPrefs& prefs, SDL_Rect usable) {
  bool remembered = prefs.width >= kSmallestSide && prefs.height >= kSmallestSide;
  if (!remembered) return fitToScreen(frameW, frameH, usable.w, usable.h);
  if (usable.w <= 0 || usable.h <= 0) return {prefs.width, prefs.height};
  // A size remembered on a larger screen shrinks to this one.
  return {std::min(prefs.width, usable.w), std::min(prefs.height, usable.h)};
}

std::unique_ptr<GLWindow> GLWindow::open(const std::string& title, int frameW, int frameH,
                                         const WindowPrefs& prefs, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    *error = std::string("no display: SDL cannot open a window (") + SDL_GetError() +
             "); run with --headless";
    return nullptr;
  }
  // SDL falls back to drivers that show nothing; a window nobody sees is no window, unless
  // someone asked for that driver by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && isInvisible(driver) && !(asked && SDL_strcasecmp(asked, driver) == 0)) {
    *error = std::string("no display: SDL found only its \"") + driver +
             "\" video driver; run with --headless";
    releaseVideo();
    return nullptr;
  }
  SDL_Rect usable{0, 0, 0, 0};
  SDL_GetDisplayUsableBounds(0, &usable);
  SDL_Point size = openingSize(frameW, frameH, prefs, usable);
  std::string tried;
  for (const auto& k : kKinds) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, k.forceEgl);
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, k.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, k.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, k.minor);
    setContextSizes(engine::Application::getGLContextAttrs());
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* w = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext c = w ? SDL_GL_CreateContext(w) : nullptr;
    if (c && SDL_GL_MakeCurrent(w, c) == 0) {
      std::unique_ptr<GLWindow> g(new GLWindow());
      g->window_ = w;
      g->context_ = c;
      g->kind_ = k.name;
      g->vsync_ = enableVsync();
      if (prefs.fullscreen) g->setFullscreen(true);
      return g;
    }
    tried += std::string(tried.empty() ? "" : "; ") + k.name + ": " + SDL_GetError();
    if (c) SDL_GL_DeleteContext(c);
    if (w) SDL_DestroyWindow(w);
  }
  *error = "no GL context for the window (" + tried + ")";
  releaseVideo();
  return nullptr;
}

GLWindow::~GLWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  releaseVideo();
}

SDL_Point GLWindow::windowSize() const {
  SDL_Point p{0, 0};
  SDL_GetWindowSize(window_, &p.x, &p.y);
  return p;
}

bool GLWindow::fullscreen() const {
  return coversScreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool GLWindow::setFullscreen(bool on) {
  if (coversScreen_ || !windowManagerRuns(window_)) return coverScreen(on);
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) return true;
  engine::log("desktop: full screen could not be %s: %s", on ? "entered" : "left", SDL_GetError());
  return false;
}

// SDL's full screen asks the window manager; with none, SDL would take the screen's size as the
// window's while the window stays as it was. Moving and sizing it ourselves is what X does.
bool GLWindow::coverScreen(bool on) {
  if (on == coversScreen_) return true;
  if (on) {
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen) != 0) {
      engine::log("desktop: full screen could not be entered: %s", SDL_GetError());
      return false;
    }
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_SetWindowPosition(window_, screen.x, screen.y);
    SDL_SetWindowSize(window_, screen.w, screen.h);
  } else {
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }
  coversScreen_ = on;
  return true;
}

void GLWindow::setIcon(int width, int height, const unsigned char* rgba) {
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<unsigned char*>(rgba), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!icon) {
    engine::log("desktop: no window icon: %s", SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

SDL_Point GLWindow::drawableSize() const {
  SDL_Point p{0, 0};
  SDL_GL_GetDrawableSize(window_, &p.x, &p.y);
  return p;
}

}  // namespace desktop
