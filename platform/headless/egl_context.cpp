// Surfaceless EGL: no config and no surface are needed where the driver offers
// EGL_KHR_no_config_context; otherwise the first GL ES 2 config is taken.
#include "headless/egl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>

namespace headless {
namespace {
std::string eglError(const char* what) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%s (EGL error 0x%04x)", what,
                static_cast<unsigned>(eglGetError()));
  return buf;
}
}  // namespace

std::unique_ptr<EglContext> EglContext::create(std::string* error) {
  auto fail = [error](const std::string& why) -> std::unique_ptr<EglContext> {
    *error = "no GL context: " + why;
    return nullptr;
  };
  EGLDisplay dpy =
      eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (dpy == EGL_NO_DISPLAY)
    return fail(eglError("no EGL device: Mesa's surfaceless EGL platform is not available"));
  EGLint major = 0, minor = 0;
  if (!eglInitialize(dpy, &major, &minor))
    return fail(eglError("no EGL device: EGL does not initialise on the surfaceless platform"));
  std::unique_ptr<EglContext> c(new EglContext());
  c->display_ = dpy;
  if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail(eglError("EGL offers no GL ES"));
  const EGLint attribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  EGLConfig config = EGL_NO_CONFIG_KHR;
  EGLContext ctx = eglCreateContext(dpy, config, EGL_NO_CONTEXT, attribs);
  if (ctx == EGL_NO_CONTEXT) {
    const EGLint want[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE};
    EGLint n = 0;
    if (eglChooseConfig(dpy, want, &config, 1, &n) && n > 0)
      ctx = eglCreateContext(dpy, config, EGL_NO_CONTEXT, attribs);
  }
  if (ctx == EGL_NO_CONTEXT) return fail(eglError("EGL cannot make a GL ES 2 context"));
  c->context_ = ctx;
  if (!eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, ctx))
    return fail(eglError("EGL cannot make a context current without a surface"));
  return c;
}

EglContext::~EglContext() {
  auto dpy = static_cast<EGLDisplay>(display_);
  if (context_) {
    eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(dpy, static_cast<EGLContext>(context_));
  }
  // The display stays initialised for the rest of the process: terminating it unloads the
  // driver, which a later context would only load again.
  eglReleaseThread();
}

}  // namespace headless
