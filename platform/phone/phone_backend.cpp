// The phone backend: drawing into the Java side's current context, services through the glue.
#include "phone/phone_backend.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>

#include "engine/log.h"

namespace phone {

// Gives the run a framebuffer owned by the host and passes sound, storage, message boxes and links
// to the shared JavaServices. start() and resize() set the size that surface() and viewSize()
// report. surface() and rendererFailed() share saidUndrawn_, so a drawing problem is told once,
// whichever meets it first.
PhoneBackend::PhoneBackend(std::shared_ptr<JavaServices> services)
    : services_(std::move(services)) {}

PhoneBackend::~PhoneBackend() = default;

bool PhoneBackend::start(const runtime::RunOptions& opts, std::string*) {
  width_ = opts.frameWidth;
  height_ = opts.frameHeight;
  return true;
}

// Into the framebuffer the host has bound: a phone's surface view binds its window's.
std::optional<runtime::Surface> PhoneBackend::surface(runtime::SurfaceAsk ask) {
  // No surface is given at the start; the context is looked at on the later asks.
  if (ask == runtime::SurfaceAsk::AtStart) return std::nullopt;
  if (eglGetCurrentContext() == EGL_NO_CONTEXT) {
    if (!saidUndrawn_) engine::log("phone: no GL context is current; frames are not drawn");
    saidUndrawn_ = true;
    return std::nullopt;
  }
  GLint fbo = 0;
  // The binding is read each time instead of taken as 0, because the host may draw into a
  // framebuffer of its own.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
  runtime::Surface s;
  s.framebuffer = static_cast<uint32_t>(fbo);
  s.width = width_;
  s.height = height_;
  // This count changes with newContext() even when the framebuffer's number stays the same.
  s.context = context_;
  return s;
}

engine::GLFeatures PhoneBackend::glFeatures() const {
  engine::GLFeatures f;
  f.keepTargetCopies = true;
  return f;
}

std::optional<engine::Size> PhoneBackend::viewSize() const {
  return engine::Size{static_cast<float>(width_), static_cast<float>(height_)};
}

void PhoneBackend::resize(int width, int height) {
  width_ = width;
  height_ = height;
}

std::string PhoneBackend::rendererFailed(const std::string& why, bool) {
  // An empty text means the problem has been told already.
  if (saidUndrawn_) return {};
  saidUndrawn_ = true;
  return "phone: the GL context cannot draw (" + why + ")";
}

std::unique_ptr<engine::AudioBackend> PhoneBackend::audioDevice() {
  return makeJavaAudio(services_);
}

std::shared_ptr<engine::StoreBackend> PhoneBackend::storeKeeper() {
  return makeJavaStore(services_);
}

void PhoneBackend::showMessageBox(const std::string& title, const std::string& text) {
  jnisupport::Args a(services_->env());
  services_->call(Service::ShowMessageBox, a.str(title).str(text));
}

bool PhoneBackend::openURL(const std::string& url) {
  jnisupport::Args a(services_->env());
  auto ok = services_->call(Service::OpenURL, a.str(url));
  // A missing method or an exception counts as not opened.
  return ok && ok->z;
}

}  // namespace phone
