// The phone backend: drawing into the Java side's current context, services through the glue.
#include "android/phone_backend.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>

#include "engine/core/director.h"
#include "engine/log.h"

namespace phone {

PhoneBackend::PhoneBackend(std::shared_ptr<JavaServices> services)
    : services_(std::move(services)) {}

PhoneBackend::~PhoneBackend() {
  stop();
}

bool PhoneBackend::start(const runner::RunOptions& opts, std::string*) {
  width_ = opts.frameWidth;
  height_ = opts.frameHeight;
  return true;
}

// The renderer is made in the first frame that finds a context current.
bool PhoneBackend::ensureRenderer() const {
  if (eglGetCurrentContext() == EGL_NO_CONTEXT) {
    if (!saidUndrawn_) engine::log("phone: no GL context is current; frames are not drawn");
    saidUndrawn_ = true;
    return false;
  }
  if (renderer_) return true;
  std::string why;
  renderer_ = engine::GLRenderer::create(&why);
  if (!renderer_) {
    if (!saidUndrawn_) engine::log("phone: the GL context cannot draw (%s)", why.c_str());
    saidUndrawn_ = true;
    return false;
  }
  engine::Renderer::setCurrent(renderer_.get());
  return true;
}

bool PhoneBackend::needsDraw(bool) const {
  return ensureRenderer();
}

// Into the framebuffer the host has bound: a phone's surface view binds its window's.
void PhoneBackend::beginDraw() {
  if (!renderer_) return;
  GLint fbo = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
  renderer_->beginFrame(static_cast<uint32_t>(fbo), width_, height_,
                        engine::Director::getInstance()->getWinSize(), {0, 0, 0, 1});
}

void PhoneBackend::endDraw() {
  if (renderer_) renderer_->endFrame();
}

bool PhoneBackend::capture(const std::string& path) {
  engine::log("screenshot: %s not written: a phone's pictures are taken by its host", path.c_str());
  return false;
}

void PhoneBackend::stop() {
  if (!renderer_) return;
  engine::Renderer::setCurrent(nullptr);
  renderer_.reset();
}

void PhoneBackend::showMessageBox(const std::string& title, const std::string& text) {
  jnisupport::Args a(services_->env());
  services_->call(Service::ShowMessageBox, a.str(title).str(text));
}

bool PhoneBackend::openURL(const std::string& url) {
  jnisupport::Args a(services_->env());
  auto ok = services_->call(Service::OpenURL, a.str(url));
  return ok && ok->z;
}

}  // namespace phone
