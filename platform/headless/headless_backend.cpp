// Headless: nothing is shown. The GL context is made only when a screenshot is asked for, so
// plain scripted runs need no GPU at all.
#include "headless/headless_backend.h"

#include "engine/log.h"
#include "headless/egl_context.h"

namespace headless {

HeadlessBackend::HeadlessBackend() = default;
HeadlessBackend::~HeadlessBackend() {
  stop();
}

bool HeadlessBackend::start(const runtime::RunOptions& opts, std::string* error) {
  if (opts.screenshots.empty()) return true;
  width_ = opts.frameWidth;
  height_ = opts.frameHeight;
  egl_ = EglContext::create(error);
  return egl_ != nullptr;
}

std::optional<runtime::Surface> HeadlessBackend::surface(runtime::SurfaceAsk ask) {
  if (!egl_ || ask == runtime::SurfaceAsk::Frame) return std::nullopt;
  runtime::Surface s;
  s.width = width_;
  s.height = height_;
  s.offscreen = true;
  return s;
}

std::string HeadlessBackend::rendererFailed(const std::string& why, bool) {
  return "no GL context: " + why;
}

void HeadlessBackend::stop() {
  egl_.reset();
}

void HeadlessBackend::showMessageBox(const std::string& title, const std::string& text) {
  engine::log("message box: %s: %s", title.c_str(), text.c_str());
}
bool HeadlessBackend::openURL(const std::string& url) {
  engine::log("open url: %s (headless: not opened)", url.c_str());
  return true;
}

}  // namespace headless
