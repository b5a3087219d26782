// The headless backend: no window, the virtual clock, and a surfaceless GL context made only
// when a screenshot is asked for.
#pragma once

#include <memory>
#include <string>

#include "runner/backend.h"

namespace headless {

class HeadlessBackend : public runner::Backend {
 public:
  HeadlessBackend();
  ~HeadlessBackend() override;
  bool start(const runner::RunOptions& opts, std::string* error) override;
  bool needsDraw(bool screenshotDue) const override;
  void beginDraw() override;
  void endDraw() override;
  bool capture(const std::string& path) override;
  void stop() override;

  void showMessageBox(const std::string& title, const std::string& text) override;
  bool openURL(const std::string& url) override;
  void setWindowTitle(const std::string& title) override;
  const char* name() const override { return "headless"; }

  struct Gfx;

 private:
  std::unique_ptr<Gfx> gfx_;
};

}  // namespace headless
