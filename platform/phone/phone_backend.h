// The backend of a phone: the Java side owns the GL surface and calls step() from its render
// thread with the context current; frames are drawn only while a context is current (a JVM
// with no view runs the game undrawn). A new context (a phone's resume) and a new surface size
// (rotation, split screen) are told by the glue; the picture keeps the frame's shape inside the
// surface, bars round it. Sound, the store, message boxes and web pages go to the glue object.
#pragma once

#include <memory>
#include <string>

#include "phone/java_services.h"
#include "runtime/backend.h"

namespace phone {

class PhoneBackend final : public runtime::Backend {
 public:
  explicit PhoneBackend(std::shared_ptr<JavaServices> services);
  ~PhoneBackend() override;
  bool start(const runtime::RunOptions& opts, std::string* error) override;
  // The framebuffer the host has bound, while a context is current (looked at each frame).
  std::optional<runtime::Surface> surface(runtime::SurfaceAsk ask) override;
  std::string rendererFailed(const std::string& why, bool again) override;
  // What is drawn into render targets is kept as well: the context may go without a word.
  engine::GLFeatures glFeatures() const override;
  // The surface's size, which touches are measured in.
  std::optional<engine::Size> viewSize() const override;

  // The context current now is a new one: the old one's names are gone.
  void newContext() { ++context_; }
  void resize(int width, int height);
  std::unique_ptr<engine::AudioBackend> audioDevice() override;
  std::shared_ptr<engine::StoreBackend> storeKeeper() override;

  void showMessageBox(const std::string& title, const std::string& text) override;
  bool openURL(const std::string& url) override;
  const char* name() const override { return "phone"; }

 private:
  std::shared_ptr<JavaServices> services_;
  int width_ = 0, height_ = 0;  // the surface's pixels
  unsigned context_ = 0;
  bool saidUndrawn_ = false;
};

}  // namespace phone
