// Headless: nothing is shown; services that need a person are logged instead. The GL context
// is made only when a screenshot is asked for, so plain scripted runs need no GPU at all.
#include "headless/headless_backend.h"

#include "engine/log.h"
#include "headless/offscreen_gl.h"

namespace headless {

struct HeadlessBackend::Gfx {
  std::unique_ptr<OffscreenGL> gl;
};

HeadlessBackend::HeadlessBackend() = default;
HeadlessBackend::~HeadlessBackend() {
  stop();
}

bool HeadlessBackend::start(const runner::RunOptions& opts, std::string* error) {
  if (opts.screenshots.empty()) return true;
  auto gl = OffscreenGL::create(opts.frameWidth, opts.frameHeight, error);
  if (!gl) return false;
  gfx_ = std::make_unique<Gfx>();
  gfx_->gl = std::move(gl);
  return true;
}

bool HeadlessBackend::needsDraw(bool screenshotDue) const {
  return gfx_ && screenshotDue;
}
void HeadlessBackend::beginDraw() {
  if (gfx_) gfx_->gl->beginFrame();
}
void HeadlessBackend::endDraw() {
  if (gfx_) gfx_->gl->endFrame();
}

bool HeadlessBackend::capture(const std::string& path) {
  if (!gfx_) {
    engine::log("screenshot: %s not written: no GL context (give --screenshot to have one)",
                path.c_str());
    return false;
  }
  std::string why;
  if (gfx_->gl->writeFrame(path, &why)) return true;
  engine::log("screenshot: %s not written: %s", path.c_str(), why.c_str());
  return false;
}

void HeadlessBackend::stop() {
  gfx_.reset();
}

void HeadlessBackend::showMessageBox(const std::string& title, const std::string& text) {
  engine::log("message box: %s: %s", title.c_str(), text.c_str());
}
bool HeadlessBackend::openURL(const std::string& url) {
  engine::log("open url: %s (headless: not opened)", url.c_str());
  return true;
}
void HeadlessBackend::setWindowTitle(const std::string&) {}

}  // namespace headless
