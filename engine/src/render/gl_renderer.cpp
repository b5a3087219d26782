// The GL renderer: one shader, one streamed vertex buffer, a batch that grows while texture and
// blend function stay the same, and a stack of targets. Render targets are drawn upside down so
// their rows sit top first in memory, like uploaded images, and sprites show them the right way.
#include "engine/render/gl_renderer.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/log.h"
#include "render/gl_program.h"
#include "render/gl_textures.h"

namespace engine {

std::unique_ptr<GLRenderer> GLRenderer::create(std::string* error) {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version) {
    if (error) *error = "no GL context is current";
    return nullptr;
  }
  gl::SpriteProgram sp;
  if (!gl::buildSpriteProgram(sp, error)) return nullptr;
  std::unique_ptr<GLRenderer> r(new GLRenderer());
  r->version_ = version;
  r->program_ = sp.program;
  r->uTransform_ = sp.uTransform;
  r->uTexture_ = sp.uTexture;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &r->maxTextureSize_);
  const uint8_t white[4] = {255, 255, 255, 255};
  r->white_ = gl::makeTexture(1, 1, white);
  glGenBuffers(1, &r->vbo_);
  glUseProgram(r->program_);
  glUniform1i(r->uTexture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  GLRenderer* self = r.get();
  Texture::releaseHook() = [self](Texture& t) { self->release(t); };
  return r;
}

GLRenderer::~GLRenderer() {
  Texture::releaseHook() = nullptr;
  if (Renderer::current() == this) Renderer::setCurrent(nullptr);
  for (Texture* t : live_) gl::deleteStorage(*t);
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &vbo_);
  glDeleteProgram(program_);
}

void GLRenderer::beginFrame(uint32_t fbo, int width, int height, Size design, Color4F clear) {
  flush();
  targets_.clear();
  screen_ = {fbo, width, height, 2 / design.width, 2 / design.height, -1, -1, true};
  framebufferWidth_ = width;
  framebufferHeight_ = height;
  bindTarget(screen_);
  clearTarget(clear);
}

void GLRenderer::setScreenArea(int x, int y, int w, int h) {
  flush();
  screen_.x = x;
  screen_.y = y;
  screen_.width = w;
  screen_.height = h;
  if (targets_.empty()) bindTarget(screen_);
}

GLRenderer::Target GLRenderer::targetFor(const Texture& tex) {
  float w = static_cast<float>(tex.width()), h = static_cast<float>(tex.height());
  return {tex.glFramebuffer,     tex.width(), tex.height(), 2 / w, -2 / h, -1, 1,
          tex.glFramebuffer != 0};
}

void GLRenderer::bindTarget(const Target& t) {
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glViewport(t.x, t.y, t.width, t.height);
  glUseProgram(program_);
  glUniform4f(uTransform_, t.scaleX, t.scaleY, t.offsetX, t.offsetY);
}

bool GLRenderer::prepareTarget(Texture& target) {
  if (target.glFramebuffer) return true;
  if (!target.isRenderTarget() || target.width() <= 0 || target.height() <= 0 ||
      target.width() > maxTextureSize_ || target.height() > maxTextureSize_) {
    log("render: \"%s\" cannot be a render target of %d x %d pixels", target.name().c_str(),
        target.width(), target.height());
    return false;
  }
  if (!target.glName) target.glName = gl::makeTexture(target.width(), target.height(), nullptr);
  if (target.glName) target.glFramebuffer = gl::makeFramebuffer(target.glName);
  if (target.glName) live_.insert(&target);
  if (!target.glFramebuffer) log("render: no framebuffer for \"%s\"", target.name().c_str());
  return target.glFramebuffer != 0;
}

uint32_t GLRenderer::textureName(const Texture& tex) {
  if (tex.glName) return tex.glName;
  // Textures are uploaded the first time they are drawn; the GPU fields are ours to fill.
  auto& t = const_cast<Texture&>(tex);
  if (t.isRenderTarget()) return prepareTarget(t) ? t.glName : 0;
  const Image* img = t.image();
  if (!img || img->width > maxTextureSize_ || img->height > maxTextureSize_) {
    log("render: \"%s\" is too big for this GL (%d pixels a side at most)", t.name().c_str(),
        maxTextureSize_);
    return 0;
  }
  t.glName = gl::makeTexture(img->width, img->height, img->rgba.data());
  if (t.glName) live_.insert(&t);
  return t.glName;
}

void GLRenderer::drawQuad(const Texture* tex, const Vertex (&v)[4], BlendFunc blend) {
  if (!targets_.empty() && !targets_.back().valid) return;
  uint32_t name = tex ? textureName(*tex) : white_;
  if (!name) return;
  if (!batch_.empty() && (name != batchTexture_ || !(blend == batchBlend_))) flush();
  batchTexture_ = name;
  batchBlend_ = blend;
  batch_.insert(batch_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

void GLRenderer::flush() {
  if (batch_.empty()) return;
  glBindTexture(GL_TEXTURE_2D, batchTexture_);
  glBlendFunc(batchBlend_.src, batchBlend_.dst);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)),
               batch_.data(), GL_STREAM_DRAW);
  constexpr GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(gl::kAttribPosition);
  glEnableVertexAttribArray(gl::kAttribUV);
  glEnableVertexAttribArray(gl::kAttribColor);
  glVertexAttribPointer(gl::kAttribPosition, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, pos)));
  glVertexAttribPointer(gl::kAttribUV, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  glVertexAttribPointer(gl::kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
  ++drawCalls_;
  batch_.clear();
}

void GLRenderer::finish() {
  flush();
  glFinish();
}

void GLRenderer::pushTarget(Texture& target) {
  flush();
  Target t = prepareTarget(target) ? targetFor(target) : Target{};
  if (!t.fbo) t.valid = false;
  targets_.push_back(t);
  if (t.valid) bindTarget(t);
}

void GLRenderer::popTarget() {
  flush();
  if (!targets_.empty()) targets_.pop_back();
  for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
    if (it->valid) return bindTarget(*it);
  }
  bindTarget(screen_);
}

void GLRenderer::clearTarget(Color4F c) {
  if (!targets_.empty() && !targets_.back().valid) return;
  flush();
  // Pixels are premultiplied, so is the clear colour.
  glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

std::shared_ptr<Image> GLRenderer::readPixels(Texture& target) {
  if (!target.glFramebuffer) return nullptr;
  flush();
  glBindFramebuffer(GL_FRAMEBUFFER, target.glFramebuffer);
  auto img = gl::readFramebuffer(target.width(), target.height());
  gl::unpremultiply(*img);
  const Target& current = targets_.empty() ? screen_ : targets_.back();
  glBindFramebuffer(GL_FRAMEBUFFER, current.fbo);
  return img;
}

std::shared_ptr<Image> GLRenderer::readScreen() {
  flush();
  glBindFramebuffer(GL_FRAMEBUFFER, screen_.fbo);
  auto img = gl::readFramebuffer(framebufferWidth_, framebufferHeight_);
  gl::flipRows(*img);
  // Over the window's black the premultiplied colour is what shows.
  for (size_t i = 3; i < img->rgba.size(); i += 4) img->rgba[i] = 255;
  const Target& current = targets_.empty() ? screen_ : targets_.back();
  glBindFramebuffer(GL_FRAMEBUFFER, current.fbo);
  return img;
}

void GLRenderer::release(Texture& tex) {
  if (tex.glName == batchTexture_) flush();
  bool wasTarget = false;
  for (auto it = targets_.begin(); it != targets_.end();) {
    if (tex.glFramebuffer && it->fbo == tex.glFramebuffer) {
      it = targets_.erase(it);
      wasTarget = true;
    } else {
      ++it;
    }
  }
  gl::deleteStorage(tex);
  live_.erase(&tex);
  if (wasTarget) bindTarget(targets_.empty() ? screen_ : targets_.back());
}

}  // namespace engine
