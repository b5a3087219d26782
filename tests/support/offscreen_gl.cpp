// The runtime's frame on an off-screen surface of the headless platform's context.
#include "offscreen_gl.h"

#include "engine/core/director.h"
#include "engine/io/image_decoder.h"

namespace headless {

// Builds in order of need: the EGL context first, then the frame, which needs a current GL context
// for its renderer. A failure at either step returns early, and the half-built object frees what
// it already holds.
std::unique_ptr<OffscreenGL> OffscreenGL::create(int width, int height, std::string* error,
                                                 const std::string& programCache) {
  std::unique_ptr<OffscreenGL> g(new OffscreenGL());
  g->egl_ = EglContext::create(error);
  if (!g->egl_) return nullptr;
  g->surface_.width = width;
  g->surface_.height = height;
  g->surface_.offscreen = true;
  g->frame_ = runtime::Frame::create(g->surface_, programCache, {}, error);
  // error must point to a string here, since its text is read back and given a prefix.
  if (!g->frame_) {
    *error = "no GL context: " + *error;
    return nullptr;
  }
  return g;
}

OffscreenGL::~OffscreenGL() {
  // The frame goes first, while the context its renderer uses still exists.
  frame_.reset();
}

void OffscreenGL::beginFrame() {
  frame_->begin(surface_, surface_.width, surface_.height);
}

void OffscreenGL::endFrame() {
  frame_->end();
}

void OffscreenGL::drawFrame() {
  beginFrame();
  // Draws whichever scene the shared Director is running.
  engine::Director::getInstance()->drawScene();
  endFrame();
}

std::shared_ptr<engine::Image> OffscreenGL::readFrame() {
  return renderer().readScreen();
}

bool OffscreenGL::writeFrame(const std::string& path, std::string* reason) {
  auto img = readFrame();
  return engine::writePngFile(path, img->width, img->height, img->rgba.data(), reason);
}

}  // namespace headless
