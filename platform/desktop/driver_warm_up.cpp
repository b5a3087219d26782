// The warm-up thread: a surfaceless EGL context, the sprite shader built and thrown away, then
// the context held until the main thread lets it go. Failures are silent: the window's own
// context does the same work and reports what goes wrong.
#include "desktop/driver_warm_up.h"

#include <pthread.h>

#include <string>

#include "engine/render/gl_renderer.h"
#include "headless/egl_context.h"

namespace desktop {

DriverWarmUp::DriverWarmUp() {
  thread_ = std::thread([released = released_.get_future()] {
#ifdef __linux__
    pthread_setname_np(pthread_self(), "gl-warm-up");
#endif
    std::string why;
    auto context = headless::EglContext::create(&why);
    if (context) engine::GLRenderer::warmUp(&why);
    released.wait();
  });
}

void DriverWarmUp::release() {
  if (releasedOnce_) return;
  releasedOnce_ = true;
  released_.set_value();
}

DriverWarmUp::~DriverWarmUp() {
  release();
  if (thread_.joinable()) thread_.join();
}

}  // namespace desktop
