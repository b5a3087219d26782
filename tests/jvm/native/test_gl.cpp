// The JVM tests' stand-in for a phone's GL surface: Mesa's surfaceless EGL context made current
// on the calling Java thread, drawing into a framebuffer of a given size that stays bound, and
// its pixels written to a PNG file. Destroying it and making a new one is a phone's pause and
// resume. Test-only: the game's library knows nothing of it.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <jni.h>
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "test_gl_class.h"

namespace {

struct Surface {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  GLuint fbo = 0, colour = 0;
  int width = 0, height = 0;
};
Surface g;

void dropFramebuffer() {
  if (g.fbo) glDeleteFramebuffers(1, &g.fbo);
  if (g.colour) glDeleteRenderbuffers(1, &g.colour);
  g.fbo = g.colour = 0;
}

bool makeFramebuffer(int w, int h) {
  dropFramebuffer();
  glGenFramebuffers(1, &g.fbo);
  glGenRenderbuffers(1, &g.colour);
  glBindRenderbuffer(GL_RENDERBUFFER, g.colour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, g.colour);
  g.width = w;
  g.height = h;
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void closeSurface() {
  if (g.display == EGL_NO_DISPLAY) return;
  // A phone's pause takes the context with everything in it: nothing is deleted first.
  g.fbo = g.colour = 0;
  eglMakeCurrent(g.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (g.context != EGL_NO_CONTEXT) eglDestroyContext(g.display, g.context);
  g.context = EGL_NO_CONTEXT;
}

bool openSurface(int w, int h) {
  closeSurface();
  if (g.display == EGL_NO_DISPLAY) {
    auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getDisplay) return false;
    g.display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (g.display == EGL_NO_DISPLAY || !eglInitialize(g.display, nullptr, nullptr)) return false;
  }
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint attrs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  g.context = eglCreateContext(g.display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attrs);
  if (g.context == EGL_NO_CONTEXT) return false;
  if (!eglMakeCurrent(g.display, EGL_NO_SURFACE, EGL_NO_SURFACE, g.context)) return false;
  return makeFramebuffer(w, h);
}

bool writePng(const std::string& path) {
  std::vector<unsigned char> px(static_cast<size_t>(g.width) * g.height * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, g.width, g.height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, g.width, g.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<unsigned char> row(static_cast<size_t>(g.width) * 3);
  for (int y = g.height - 1; y >= 0; --y) {  // GL's rows start at the bottom
    for (int x = 0; x < g.width; ++x)
      for (int c = 0; c < 3; ++c)
        row[x * 3 + c] = px[(static_cast<size_t>(y) * g.width + x) * 4 + c];
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL PS_JNI_TEST_GL(open)(JNIEnv*, jclass, jint w, jint h) {
  return openSurface(w, h) ? JNI_TRUE : JNI_FALSE;
}
JNIEXPORT jboolean JNICALL PS_JNI_TEST_GL(resize)(JNIEnv*, jclass, jint w, jint h) {
  return makeFramebuffer(w, h) ? JNI_TRUE : JNI_FALSE;
}
JNIEXPORT void JNICALL PS_JNI_TEST_GL(bind)(JNIEnv*, jclass) {
  glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
}
JNIEXPORT void JNICALL PS_JNI_TEST_GL(close)(JNIEnv*, jclass) {
  closeSurface();
}
JNIEXPORT jboolean JNICALL PS_JNI_TEST_GL(writePng)(JNIEnv* env, jclass, jstring path) {
  const char* p = env->GetStringUTFChars(path, nullptr);
  bool ok = p && writePng(p);
  if (p) env->ReleaseStringUTFChars(path, p);
  return ok ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
