// The desktop window with its GL context: GL ES 2 through GLX or EGL where the system has it,
// else desktop GL 3.0 through GLX; vsync where the driver has it. Sized to fit the screen at
// the frame's shape.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace desktop {

// The largest size of the frame's shape (at most the frame itself) that fits in the usable
// screen area, leaving room for the window's decorations.
SDL_Point fitToScreen(int frameW, int frameH, int screenW, int screenH);

class GLWindow {
 public:
  // nullptr, with *error saying what is missing, when no window or GL context can be made.
  static std::unique_ptr<GLWindow> open(const std::string& title, int frameW, int frameH,
                                        std::string* error);
  ~GLWindow();
  GLWindow(const GLWindow&) = delete;
  GLWindow& operator=(const GLWindow&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Point windowSize() const;    // in the units of mouse positions
  SDL_Point drawableSize() const;  // in pixels
  void swap() { SDL_GL_SwapWindow(window_); }
  const char* kind() const { return kind_; }
  bool vsync() const { return vsync_; }

 private:
  GLWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  const char* kind_ = "";
  bool vsync_ = false;
};

}  // namespace desktop
