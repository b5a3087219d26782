// The headless backend: no window, the virtual clock, and a surfaceless GL context made only
// when a screenshot is asked for; services that need a person are logged instead.
#pragma once

#include <memory>
#include <string>

#include "runtime/backend.h"

namespace headless {

class EglContext;

class HeadlessBackend : public runtime::Backend {
 public:
  HeadlessBackend();
  ~HeadlessBackend() override;
  bool start(const runtime::RunOptions& opts, std::string* error) override;
  // An off-screen frame of the frame's size, only for a frame whose picture is due.
  std::optional<runtime::Surface> surface(runtime::SurfaceAsk ask) override;
  std::string rendererFailed(const std::string& why, bool again) override;
  void stop() override;

  void showMessageBox(const std::string& title, const std::string& text) override;
  bool openURL(const std::string& url) override;
  const char* name() const override { return "headless"; }

 private:
  std::unique_ptr<EglContext> egl_;
  int width_ = 0, height_ = 0;
};

}  // namespace headless
