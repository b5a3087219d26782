// A GL ES context with no window and no display: EGL on Mesa's surfaceless platform. Drawing
// goes into framebuffer objects only.
#pragma once

#include <memory>
#include <string>

namespace headless {

class EglContext {
 public:
  // nullptr, with *error saying what is missing, when there is no EGL device to draw with.
  static std::unique_ptr<EglContext> create(std::string* error);
  ~EglContext();
  EglContext(const EglContext&) = delete;
  EglContext& operator=(const EglContext&) = delete;

 private:
  EglContext() = default;
  void* display_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace headless
