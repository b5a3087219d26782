// Surfaceless EGL: no config and no surface are needed where the driver offers
// EGL_KHR_no_config_context; otherwise the first GL ES 2 config is taken. A context with a
// surface takes the config of exactly the sizes asked for.
#include "headless/egl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <vector>

namespace headless {
namespace {
// Must run straight after the call that failed: eglGetError reports on the thread's most recent
// EGL call and resets the code, so another EGL call in between would lose the cause. Callers build
// the text before the half-made context is destroyed, since its destructor makes EGL calls of its
// own.
std::string eglError(const char* what) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%s (EGL error 0x%04x)", what,
                static_cast<unsigned>(eglGetError()));
  return buf;
}

// Returns null so that a caller can report and give up in one statement; error must not be null,
// as it is written without a check.
std::unique_ptr<EglContext> failed(std::string* error, const std::string& why) {
  *error = "no GL context: " + why;
  return nullptr;
}

// eglChooseConfig treats colour, depth and stencil sizes as minimums, so asking it for alpha 0
// could also bring configs with alpha 8. Here it is asked only for ES 2 and pbuffer support, and
// the sizes are then compared one by one for equality. Null when no config matches.
EGLConfig configOfSizes(EGLDisplay dpy, const engine::GLContextAttrs& a) {
  const EGLint want[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                         EGL_NONE};
  EGLint n = 0;
  // With no array to fill, this call only counts the configs.
  if (!eglChooseConfig(dpy, want, nullptr, 0, &n) || n <= 0) return nullptr;
  std::vector<EGLConfig> configs(static_cast<size_t>(n));
  eglChooseConfig(dpy, want, configs.data(), n, &n);
  const EGLint sizes[][2] = {{EGL_RED_SIZE, a.red},     {EGL_GREEN_SIZE, a.green},
                             {EGL_BLUE_SIZE, a.blue},   {EGL_ALPHA_SIZE, a.alpha},
                             {EGL_DEPTH_SIZE, a.depth}, {EGL_STENCIL_SIZE, a.stencil}};
  for (EGLConfig config : configs) {
    bool same = true;
    for (const auto& [attribute, size] : sizes) {
      EGLint v = -1;
      same = same && eglGetConfigAttrib(dpy, config, attribute, &v) && v == size;
    }
    if (same) return config;
  }
  return nullptr;
}
}  // namespace

// The display, initialised; whether it was before is noted.
std::unique_ptr<EglContext> EglContext::open(std::string* error) {
  EGLDisplay dpy =
      eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (dpy == EGL_NO_DISPLAY)
    return failed(error,
                  eglError("no EGL device: Mesa's surfaceless EGL platform is not available"));
  std::unique_ptr<EglContext> c(new EglContext());
  // Has to be asked before eglInitialize: an uninitialised display gives null here, and afterwards
  // an earlier user of it could no longer be told apart.
  c->displayWasUp_ = eglQueryString(dpy, EGL_VERSION) != nullptr;
  EGLint major = 0, minor = 0;
  if (!eglInitialize(dpy, &major, &minor))
    return failed(error,
                  eglError("no EGL device: EGL does not initialise on the surfaceless platform"));
  // Stored only once initialised, so after a failure above display_ is still null and the
  // destructor neither unbinds nor terminates anything.
  c->display_ = dpy;
  if (!eglBindAPI(EGL_OPENGL_ES_API)) return failed(error, eglError("EGL offers no GL ES"));
  return c;
}

std::unique_ptr<EglContext> EglContext::createWithSurface(const engine::GLContextAttrs& sizes,
                                                          std::string* error) {
  auto c = open(error);
  if (!c) return nullptr;
  auto dpy = static_cast<EGLDisplay>(c->display_);
  EGLConfig config = configOfSizes(dpy, sizes);
  if (!config) return failed(error, "EGL has no config of the window's sizes");
  const EGLint attribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  // Context and pbuffer share one config, which makes them compatible for eglMakeCurrent. Each
  // handle is stored as soon as it is made, so a later failure frees it through the destructor.
  c->context_ = eglCreateContext(dpy, config, EGL_NO_CONTEXT, attribs);
  if (c->context_ == EGL_NO_CONTEXT)
    return failed(error, eglError("EGL cannot make a GL ES 2 context"));
  const EGLint surfaceAttribs[] = {EGL_WIDTH, 8, EGL_HEIGHT, 8, EGL_NONE};
  c->surface_ = eglCreatePbufferSurface(dpy, config, surfaceAttribs);
  if (c->surface_ == EGL_NO_SURFACE) return failed(error, eglError("EGL cannot make a pbuffer"));
  auto surface = static_cast<EGLSurface>(c->surface_);
  if (!eglMakeCurrent(dpy, surface, surface, static_cast<EGLContext>(c->context_)))
    return failed(error, eglError("EGL cannot make the context current"));
  return c;
}

std::unique_ptr<EglContext> EglContext::create(std::string* error) {
  auto fail = [error](const std::string& why) { return failed(error, why); };
  auto c = open(error);
  if (!c) return nullptr;
  auto dpy = static_cast<EGLDisplay>(c->display_);
  const EGLint attribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  EGLConfig config = EGL_NO_CONFIG_KHR;
  EGLContext ctx = eglCreateContext(dpy, config, EGL_NO_CONTEXT, attribs);
  if (ctx == EGL_NO_CONTEXT) {
    // The 0 lets configs through whatever surfaces they support; left out, the attribute defaults
    // to EGL_WINDOW_BIT, which a surfaceless platform need not offer.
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
  // Unbound first, because EGL puts off destroying a context or surface that is still current.
  if (dpy) eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (surface_) eglDestroySurface(dpy, static_cast<EGLSurface>(surface_));
  if (context_) eglDestroyContext(dpy, static_cast<EGLContext>(context_));
  // Otherwise the display stays initialised for the rest of the process: terminating it
  // unloads the driver, which a later context would only load again.
  if (dpy && endDisplay_) eglTerminate(dpy);
  eglReleaseThread();
}

}  // namespace headless
