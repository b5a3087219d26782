// The desktop window with its GL context: GL ES 2 through GLX or EGL where the system has it,
// else desktop GL 3.0 through GLX; vsync where the driver has it. Opens at the remembered size
// (else fitted to the screen at the frame's shape) and full screen when that was the last choice.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "desktop/window_prefs.h"

namespace desktop {

// The largest size of the frame's shape (at most the frame itself) that fits in the usable
// screen area, leaving room for the window's decorations.
SDL_Point fitToScreen(int frameW, int frameH, int screenW, int screenH);
// The size the window opens at: the remembered one (shrunk to the usable area), else fitted.
SDL_Point openingSize(int frameW, int frameH, const WindowPrefs& prefs, SDL_Rect usable);

class GLWindow {
 public:
  // nullptr, with *error saying what is missing, when no window or GL context can be made.
  static std::unique_ptr<GLWindow> open(const std::string& title, int frameW, int frameH,
                                        const WindowPrefs& prefs, std::string* error);
  ~GLWindow();
  GLWindow(const GLWindow&) = delete;
  GLWindow& operator=(const GLWindow&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Point windowSize() const;    // in the units of mouse positions
  SDL_Point drawableSize() const;  // in pixels
  void swap() { SDL_GL_SwapWindow(window_); }
  bool fullscreen() const;
  // false after one log line when the window system refuses. With no window manager to ask,
  // the window itself covers the screen, and goes back to where it was.
  bool setFullscreen(bool on);
  // Straight RGBA rows top to bottom.
  void setIcon(int width, int height, const unsigned char* rgba);
  const char* kind() const { return kind_; }
  bool vsync() const { return vsync_; }

 private:
  GLWindow() = default;
  bool coverScreen(bool on);
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  const char* kind_ = "";
  bool vsync_ = false;
  bool coversScreen_ = false;  // full screen made by moving the window (no window manager)
  SDL_Rect windowed_{0, 0, 0, 0};
};

}  // namespace desktop
