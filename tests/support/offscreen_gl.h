// Drawing outside a run, for the render tests and the benchmarks: the headless platform's
// surfaceless EGL context and the runtime's frame, off screen, of a given pixel size standing
// in for the window.
#pragma once

#include <memory>
#include <string>

#include "engine/render/gl_renderer.h"
#include "engine/render/texture.h"
#include "headless/egl_context.h"
#include "runtime/frame.h"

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

  engine::GLRenderer& renderer() { return frame_->renderer(); }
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
  runtime::Surface surface_;
  std::unique_ptr<runtime::Frame> frame_;
};

}  // namespace headless
