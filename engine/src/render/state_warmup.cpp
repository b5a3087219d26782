// The warm-up draw: one quad, with the renderer's own program, vertex layout, texture storage
// and framebuffer, into a small picture target or the context's own surface, so that what the
// driver compiles is what it compiles when the renderer draws with the same state.
#include "engine/render/state_warmup.h"

#include <GLES2/gl2.h>

#include <vector>

#include "engine/render/renderer.h"
#include "render/gl_program.h"
#include "render/gl_textures.h"

namespace engine {
namespace {

constexpr int kTarget = 8;  // the picture target's side

// A picture of the state's storage: black with alpha goes to alpha-only storage, anything
// else stays RGBA; sides of 4 are powers of two, sides of 3 are not.
class Picture {
 public:
  explicit Picture(const DrawState& s) {
    const int w = s.wideIsPowerOfTwo ? 4 : 3, h = s.highIsPowerOfTwo ? 4 : 3;
    std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4), s.alphaOnly ? 0 : 255);
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    bool alphaOnly = false;
    name_ = gl::makePictureTexture(w, h, rgba.data(), &alphaOnly);
  }
  ~Picture() { glDeleteTextures(1, &name_); }
  GLuint name() const { return name_; }

 private:
  GLuint name_ = 0;
};

class QuadBuffers {
 public:
  QuadBuffers() {
    const Color4B white{255, 255, 255, 255};
    const Vertex quad[4] = {{{0, 0}, {0, 0}, white},
                            {{1, 0}, {1, 0}, white},
                            {{1, 1}, {1, 1}, white},
                            {{0, 1}, {0, 1}, white}};
    const GLushort indices[6] = {0, 1, 2, 0, 2, 3};
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_DYNAMIC_DRAW);
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
    gl::pointVertexAttributes();
  }
  ~QuadBuffers() {
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
  }

 private:
  GLuint vbo_ = 0, ibo_ = 0;
};

class PictureTarget {
 public:
  PictureTarget() {
    texture_ = gl::makeTexture(kTarget, kTarget, nullptr);
    if (texture_) framebuffer_ = gl::makeFramebuffer(texture_);
  }
  ~PictureTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
  }
  GLuint framebuffer() const { return framebuffer_; }

 private:
  GLuint texture_ = 0, framebuffer_ = 0;
};

}  // namespace

bool warmUpDrawState(const DrawState& s, std::string* error) {
  gl::SpriteProgram program;
  if (!gl::buildSpriteProgram(program, error, {}, s.tinted)) return false;
  glUseProgram(program.program);
  glUniform1i(program.uTexture, 0);
  glUniform4f(program.uTransform, 2, 2, -1, -1);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  QuadBuffers buffers;
  PictureTarget target;
  Picture picture(s);
  glBindFramebuffer(GL_FRAMEBUFFER, s.toScreen ? 0 : target.framebuffer());
  glViewport(0, 0, kTarget, kTarget);
  glBindTexture(GL_TEXTURE_2D, picture.name());
  const GLint filter = s.nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  if (s.blended) {
    glEnable(GL_BLEND);
    glBlendFunc(s.blend.src, s.blend.dst);
  } else {
    glDisable(GL_BLEND);
  }
  glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
  // The driver compiles when the quad is drawn, which may wait for this.
  glFinish();
  glDeleteProgram(program.program);
  return true;
}

}  // namespace engine
