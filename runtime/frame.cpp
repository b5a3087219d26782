// One renderer a context; an off-screen surface is a render-target texture the renderer treats
// as the screen.
#include "runtime/frame.h"

#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/io/image_decoder.h"
#include "engine/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "runtime/view_points.h"

namespace runtime {

// If either step fails, the half-built frame is destroyed on return. It becomes the current
// renderer only at the end, so a failed create leaves whichever renderer was current in place.
std::unique_ptr<Frame> Frame::create(const Surface& surface, const std::string& programCache,
                                     engine::GLFeatures features, std::string* why) {
  std::unique_ptr<Frame> f(new Frame());
  f->renderer_ = engine::GLRenderer::create(why, programCache, features);
  if (!f->renderer_) return nullptr;
  f->renderer_->listStates(engine::Application::getDrawStates().states);
  if (surface.offscreen) {
    f->offscreen_ =
        std::make_unique<engine::Texture>(surface.width, surface.height, "headless frame");
    if (!f->renderer_->prepareTarget(*f->offscreen_)) {
      *why = "no " + std::to_string(surface.width) + " x " + std::to_string(surface.height) +
             " off-screen frame";
      return nullptr;
    }
  }
  f->context_ = surface.context;
  engine::Renderer::setCurrent(f->renderer_.get());
  return f;
}

Frame::~Frame() {
  // A newer frame may have made its own renderer current by now, and that one must stay.
  if (renderer_ && engine::Renderer::current() == renderer_.get())
    engine::Renderer::setCurrent(nullptr);
  // The texture goes while the renderer that prepared it still exists.
  offscreen_.reset();
  renderer_.reset();
}

void Frame::forgetContext() {
  renderer_->forgetContext();
}

void Frame::begin(const Surface& surface, int frameWidth, int frameHeight) {
  // An off-screen frame keeps the size it was created with; the framebuffer and size of the
  // surface passed here are then ignored.
  uint32_t fbo = offscreen_ ? offscreen_->glFramebuffer : surface.framebuffer;
  int w = offscreen_ ? offscreen_->width() : surface.width;
  int h = offscreen_ ? offscreen_->height() : surface.height;
  renderer_->beginFrame(fbo, w, h, engine::Director::getInstance()->getWinSize(), {0, 0, 0, 1});
  // The box has its y from the top, so it is flipped: a picture 100 high at y 20 in a target 150
  // high starts at GL row 150 - 20 - 100 = 30.
  Box pic = letterbox(w, h, frameWidth, frameHeight);
  // GL counts rows from the bottom.
  if (pic != Box{0, 0, w, h}) renderer_->setScreenArea(pic.x, h - pic.y - pic.h, pic.w, pic.h);
}

void Frame::end(engine::Node* overlay) {
  if (overlay) engine::drawTree(*renderer_, *overlay, engine::AffineTransform::identity());
  renderer_->endFrame();
}

// The run loop calls this after end(), so the overlay is in the picture too.
bool Frame::capture(const std::string& path) {
  auto img = renderer_->readScreen();
  std::string why;
  if (engine::writePngFile(path, img->width, img->height, img->rgba.data(), &why)) return true;
  engine::log("screenshot: %s not written: %s", path.c_str(), why.c_str());
  return false;
}

}  // namespace runtime
