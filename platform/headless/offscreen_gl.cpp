// The off-screen frame is a render-target texture the renderer treats as the screen.
#include "headless/offscreen_gl.h"

#include "engine/core/director.h"
#include "engine/io/image_decoder.h"

namespace headless {

// Builds the EGL context, then the renderer, then the texture that serves as the frame, and gives
// up at the first step that fails. The finished renderer becomes the engine's current one until
// the destructor withdraws it. Drawing goes between beginFrame and endFrame; writeFrame then has
// the renderer read the pixels back and saves them as PNG.
std::unique_ptr<OffscreenGL> OffscreenGL::create(int width, int height, std::string* error,
                                                 const std::string& programCache) {
  std::unique_ptr<OffscreenGL> g(new OffscreenGL());
  g->egl_ = EglContext::create(error);
  if (!g->egl_) return nullptr;
  g->renderer_ = engine::GLRenderer::create(error, programCache);
  if (!g->renderer_) {
    *error = "no GL context: " + *error;
    return nullptr;
  }
  g->frame_ = std::make_unique<engine::Texture>(width, height, "headless frame");
  if (!g->renderer_->prepareTarget(*g->frame_)) {
    *error = "no GL context: no " + std::to_string(width) + " x " + std::to_string(height) +
             " off-screen frame";
    return nullptr;
  }
  engine::Renderer::setCurrent(g->renderer_.get());
  return g;
}

OffscreenGL::~OffscreenGL() {
  // Another renderer may have become current since create(), and that one has to stay.
  if (renderer_ && engine::Renderer::current() == renderer_.get())
    engine::Renderer::setCurrent(nullptr);
  // Texture first, then renderer; egl_ goes after this body, so the context outlives both.
  frame_.reset();
  renderer_.reset();
}

void OffscreenGL::beginFrame() {
  renderer_->beginFrame(frame_->glFramebuffer, frame_->width(), frame_->height(),
                        engine::Director::getInstance()->getWinSize(), {0, 0, 0, 1});
}

void OffscreenGL::endFrame() {
  renderer_->endFrame();
}

void OffscreenGL::drawFrame() {
  beginFrame();
  engine::Director::getInstance()->drawScene();
  endFrame();
}

std::shared_ptr<engine::Image> OffscreenGL::readFrame() {
  return renderer_->readScreen();
}

bool OffscreenGL::writeFrame(const std::string& path, std::string* reason) {
  auto img = readFrame();
  return engine::writePngFile(path, img->width, img->height, img->rgba.data(), reason);
}

}  // namespace headless
