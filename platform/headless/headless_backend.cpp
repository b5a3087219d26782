// Headless: nothing is shown; services that need a person are logged instead.
#include "headless/headless_backend.h"

#include "engine/log.h"

namespace headless {

struct HeadlessBackend::Gfx {};

HeadlessBackend::HeadlessBackend() = default;
HeadlessBackend::~HeadlessBackend() = default;

bool HeadlessBackend::start(const runner::RunOptions& opts, std::string* error) {
  if (!opts.screenshots.empty()) {
    *error = "screenshots need a GL context, and this build has no renderer yet";
    return false;
  }
  return true;
}

bool HeadlessBackend::needsDraw(bool) const { return gfx_ != nullptr; }
void HeadlessBackend::beginDraw() {}
void HeadlessBackend::endDraw() {}
bool HeadlessBackend::capture(const std::string& path) {
  engine::log("screenshot: %s not written: no GL context", path.c_str());
  return false;
}
void HeadlessBackend::stop() { gfx_.reset(); }

void HeadlessBackend::showMessageBox(const std::string& title, const std::string& text) {
  engine::log("message box: %s: %s", title.c_str(), text.c_str());
}
bool HeadlessBackend::openURL(const std::string& url) {
  engine::log("open url: %s (headless: not opened)", url.c_str());
  return true;
}
void HeadlessBackend::setWindowTitle(const std::string&) {}

}  // namespace headless
