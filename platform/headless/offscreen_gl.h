// Drawing with no window: a surfaceless EGL context, the GL renderer and an off-screen frame of
// a given pixel size that stands in for the window. The headless runner, the render tests
// and the benchmarks all draw through it.
#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/texture.h"
#include "headless/egl_context.h"

namespace headless {

class OffscreenGL {
 public:
  // nullptr, with *error saying what is missing, when no GL context can be made. The renderer
  // becomes the current one until this goes.
  // programCache: the folder where the renderer keeps its linked shader programs between runs
  // (none if empty).
  static std::unique_ptr<OffscreenGL> create(int width, int height, std::string* error,
                                             const std::string& programCache = {});
  ~OffscreenGL();

  engine::GLRenderer& renderer() { return *renderer_; }
  // Starts a frame showing the director's design area, cleared to black.
  void beginFrame();
  void endFrame();
  // beginFrame, the running scene, endFrame.
  void drawFrame();
  // The frame as a window would show it: opaque RGBA rows top to bottom.
  std::shared_ptr<engine::Image> readFrame();
  // Writes the frame to a PNG file; false with *reason when it cannot.
  bool writeFrame(const std::string& path, std::string* reason);

 private:
  OffscreenGL() = default;
  std::unique_ptr<EglContext> egl_;
  std::unique_ptr<engine::GLRenderer> renderer_;
  std::unique_ptr<engine::Texture> frame_;
};

}  // namespace headless
