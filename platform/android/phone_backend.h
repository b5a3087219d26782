// The backend of a phone: the Java side owns the GL surface and calls step() from its render
// thread with the context current; frames are drawn only while a context is current (a JVM
// with no view runs the game undrawn). Message boxes and web pages go to the glue object.
#pragma once

#include <memory>
#include <string>

#include "android/java_services.h"
#include "engine/render/gl_renderer.h"
#include "runner/backend.h"

namespace phone {

class PhoneBackend final : public runner::Backend {
 public:
  explicit PhoneBackend(std::shared_ptr<JavaServices> services);
  ~PhoneBackend() override;
  bool start(const runner::RunOptions& opts, std::string* error) override;
  bool needsDraw(bool screenshotDue) const override;
  void beginDraw() override;
  void endDraw() override;
  bool capture(const std::string& path) override;
  void stop() override;

  void showMessageBox(const std::string& title, const std::string& text) override;
  bool openURL(const std::string& url) override;
  void setWindowTitle(const std::string&) override {}
  const char* name() const override { return "phone"; }

 private:
  bool ensureRenderer() const;
  std::shared_ptr<JavaServices> services_;
  int width_ = 0, height_ = 0;
  mutable std::unique_ptr<engine::GLRenderer> renderer_;
  mutable bool saidUndrawn_ = false;
};

}  // namespace phone
