// A GL ES context with no window and no display: EGL on Mesa's surfaceless platform. Drawing
// goes into framebuffer objects, or into a small surface of its own of a window's config.
#pragma once

#include <memory>
#include <string>

#include "engine/core/application.h"

namespace headless {

class EglContext {
 public:
  // nullptr, with *error saying what is missing, when there is no EGL device to draw with.
  static std::unique_ptr<EglContext> create(std::string* error);
  // A context of a config of exactly these sizes, current with a pbuffer of that config as its
  // framebuffer 0: the driver gives it the pixel format it gives a window of the same sizes.
  static std::unique_ptr<EglContext> createWithSurface(const engine::GLContextAttrs& sizes,
                                                       std::string* error);
  // The display is let go when this goes, unless it was in use before (it is the process's
  // one surfaceless display): the driver's screen and its threads go with it.
  void endDisplayWhenDone() { endDisplay_ = !displayWasUp_; }
  ~EglContext();
  EglContext(const EglContext&) = delete;
  EglContext& operator=(const EglContext&) = delete;

 private:
  EglContext() = default;
  static std::unique_ptr<EglContext> open(std::string* error);
  void* display_ = nullptr;
  void* context_ = nullptr;
  void* surface_ = nullptr;
  bool displayWasUp_ = false, endDisplay_ = false;
};

}  // namespace headless
