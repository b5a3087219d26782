// The GL renderer: one shader, one vertex buffer updated in place (it only ever grows), a fixed
// index buffer of two triangles a quad, a batch that grows while texture, blend function and
// opacity stay the same, and a stack of targets. Render targets are drawn upside down so their
// rows sit top first in memory, like uploaded images, and sprites show them the right way.
#include "engine/render/gl_renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <cstddef>

#include "engine/log.h"
#include "render/content_fit.h"
#include "render/gl_program.h"
#include "render/gl_textures.h"
#include "render/quad_coverage.h"
#include "render/screen_quads.h"
#include "render/texel_grid.h"

namespace engine {
namespace {
// A driver that rasterizes on threads of its own (Mesa's software rasteriser) starts on what it
// has been given only when it is flushed. Handing each thousand quads or so over lets those
// threads fill pixels while this one walks and sends the rest, rather than after it (sprites
// held at 16.7 ms: about a third more); a frame of fewer quads is handed over once, as before.
// A batch holds at most that many quads (well within 16-bit indices).
constexpr size_t kMaxBatchQuads = 1024;

uint32_t makeQuadIndices() {
  std::vector<GLushort> idx(kMaxBatchQuads * 6);
  for (size_t q = 0; q < kMaxBatchQuads; ++q) {
    auto v = static_cast<GLushort>(q * 4);
    GLushort* out = &idx[q * 6];
    out[0] = v;
    out[1] = static_cast<GLushort>(v + 1);
    out[2] = static_cast<GLushort>(v + 2);
    out[3] = v;
    out[4] = static_cast<GLushort>(v + 2);
    out[5] = static_cast<GLushort>(v + 3);
  }
  GLuint ibo = 0;
  glGenBuffers(1, &ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(GLushort)),
               idx.data(), GL_STATIC_DRAW);
  return ibo;
}

// Blend functions that leave nothing of the destination where the source is fully opaque.
bool replacesWhereOpaque(BlendFunc b) {
  return b.dst == kOneMinusSrcAlpha && (b.src == kOne || b.src == kSrcAlpha);
}

bool opaqueTint(const Vertex (&v)[4]) {
  return v[0].color.a == 255 && v[1].color.a == 255 && v[2].color.a == 255 && v[3].color.a == 255;
}

// A part of the frame is kept in a texture only when it blends at least this many screens of
// pixels: copying the texture costs about one opaque screen. A part that starts with an opaque
// picture over the whole screen is worth keeping for less: the copy only stands in for that
// picture.
constexpr double kWorthKeeping = 1.0;
constexpr double kWorthKeepingOverOpaque = 0.25;

bool tinted(const Vertex (&v)[4]) {
  for (const Vertex& c : v)
    if (c.color.r != 255 || c.color.g != 255 || c.color.b != 255 || c.color.a != 255) return true;
  return false;
}

bool sameColor(Color4F a, Color4F b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
}  // namespace

std::unique_ptr<GLRenderer> GLRenderer::create(std::string* error, const std::string& programCache,
                                               GLFeatures features) {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version) {
    if (error) *error = "no GL context is current";
    return nullptr;
  }
  gl::SpriteProgram tinted, plain;
  auto cacheFile = [&programCache, features](const char* name) {
    if (programCache.empty() || !features.programBinaries) return std::string();
    return programCache + "/" + name;
  };
  if (!gl::buildSpriteProgram(tinted, error, cacheFile("sprite-program.bin"), true)) return nullptr;
  if (!gl::buildSpriteProgram(plain, error, cacheFile("plain-sprite-program.bin"), false)) {
    glDeleteProgram(tinted.program);
    return nullptr;
  }
  std::unique_ptr<GLRenderer> r(new GLRenderer());
  r->version_ = version;
  r->keepTargetCopies_ = features.keepTargetCopies;
  r->tinted_ = {tinted.program, tinted.uTransform, tinted.uTexture};
  r->plain_ = {plain.program, plain.uTransform, plain.uTexture};
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &r->maxTextureSize_);
  const uint8_t white[4] = {255, 255, 255, 255};
  r->white_ = gl::makeTexture(1, 1, white);
  glGenBuffers(1, &r->vbo_);
  r->ibo_ = makeQuadIndices();
  r->batch_.reserve(1024);
  for (const Program* p : {&r->plain_, &r->tinted_}) {
    glUseProgram(p->name);
    glUniform1i(p->uTexture, 0);
  }
  r->usedProgram_ = r->tinted_.name;
  glActiveTexture(GL_TEXTURE0);
  r->setBlending(true);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  GLRenderer* self = r.get();
  Texture::releaseHook() = [self](Texture& t) { self->release(t); };
  return r;
}

GLRenderer::~GLRenderer() {
  if (forgotten_) {
    Texture::releaseHook() = nullptr;
    if (Renderer::current() == this) Renderer::setCurrent(nullptr);
    return;
  }
  keptTexture_.reset();
  Texture::releaseHook() = nullptr;
  if (Renderer::current() == this) Renderer::setCurrent(nullptr);
  for (Texture* t : live_) gl::deleteStorage(*t);
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
  glDeleteProgram(tinted_.name);
  glDeleteProgram(plain_.name);
}

void GLRenderer::beginFrame(uint32_t fbo, int width, int height, Size design, Color4F clear) {
  flush();
  ++frames_;
  inFrame_ = false;
  targets_.clear();
  pixels_ = {};
  screen_ = Target{};
  screen_.fbo = fbo;
  screen_.width = width;
  screen_.height = height;
  screen_.scaleX = 2 / design.width;
  screen_.scaleY = 2 / design.height;
  screen_.offsetX = -1;
  screen_.offsetY = -1;
  screen_.space = design;
  screen_.pixelsPerArea =
      static_cast<float>(width) * static_cast<float>(height) / (design.width * design.height);
  framebufferWidth_ = width;
  framebufferHeight_ = height;
  bindTarget(screen_);
  clearTarget(clear);
  inFrame_ = true;
}

void GLRenderer::forgetContext() {
  // Forgotten, not deleted: GL is not asked for anything, not even by a texture that goes now.
  Texture::releaseHook() = nullptr;
  screenQuads_.clear();
  lastFrame_.clear();
  kept_.clear();
  batch_.clear();
  targets_.clear();
  for (Texture* t : live_) {
    t->glName = 0;
    t->glFramebuffer = 0;
    t->glNearest = false;
    t->glAlphaOnly = false;
    if (t->isRenderTarget()) {
      t->holdsDrawing = t->keptDrawing != nullptr;
      ++t->contentVersion;
    }
  }
  live_.clear();
  drawnTargets_.clear();
  keptTexture_.reset();
  tinted_ = plain_ = {};
  vbo_ = ibo_ = white_ = 0;
  forgotten_ = true;
  if (Renderer::current() == this) Renderer::setCurrent(nullptr);
}

void GLRenderer::copyDrawnTargets() {
  if (drawnTargets_.empty()) return;
  for (Texture* t : drawnTargets_) {
    if (!t->glFramebuffer) continue;
    if (!t->holdsDrawing) {
      t->keptDrawing.reset();
      continue;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, t->glFramebuffer);
    t->keptDrawing = gl::readFramebuffer(t->width(), t->height());
  }
  drawnTargets_.clear();
  const Target& current = targets_.empty() ? screen_ : targets_.back();
  glBindFramebuffer(GL_FRAMEBUFFER, current.fbo);
}

void GLRenderer::endFrame() {
  flush();
  copyDrawnTargets();
  inFrame_ = false;
  if (frames_ % 60 == 0) releaseIdlePictures();
}

void GLRenderer::releaseIdlePictures() {
  std::vector<Texture*> idle;
  for (Texture* t : live_)
    if (t->canDecodeAgain() && !t->hasCpuImage() && t->lastDrawnFrame != 0 &&
        t->lastDrawnFrame + kIdleFrames < frames_)
      idle.push_back(t);
  for (Texture* t : idle) {
    gl::deleteStorage(*t);
    live_.erase(t);
  }
  // A kept part unused for a second (a transition, a scene all in motion) gives its screen of
  // storage back too.
  if (keptTexture_ && keptUsedFrame_ + kKeptIdleFrames < frames_) {
    keptTexture_.reset();
    kept_.clear();
  }
}

GLRenderer::Target GLRenderer::targetFor(Texture& tex) {
  Target t;
  t.fbo = tex.glFramebuffer;
  t.width = tex.width();
  t.height = tex.height();
  t.scaleX = 2 / static_cast<float>(tex.width());
  t.scaleY = -2 / static_cast<float>(tex.height());
  t.offsetX = -1;
  t.offsetY = 1;
  t.valid = tex.glFramebuffer != 0;
  t.space = tex.size();
  t.texture = &tex;
  return t;
}

void GLRenderer::setScreenArea(int x, int y, int w, int h) {
  flush();
  screen_.x = x;
  screen_.y = y;
  screen_.width = w;
  screen_.height = h;
  screen_.pixelsPerArea =
      static_cast<float>(w) * static_cast<float>(h) / (screen_.space.width * screen_.space.height);
  if (targets_.empty()) bindTarget(screen_);
}

void GLRenderer::bindTarget(const Target& t) {
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  boundToScreen_ = t.texture == nullptr;
  glViewport(t.x, t.y, t.width, t.height);
  for (const Program* p : {&plain_, &tinted_}) {
    glUseProgram(p->name);
    glUniform4f(p->uTransform, t.scaleX, t.scaleY, t.offsetX, t.offsetY);
  }
  usedProgram_ = tinted_.name;
}

bool GLRenderer::prepareTarget(Texture& target) {
  if (target.glFramebuffer) return true;
  if (!target.isRenderTarget() || target.width() <= 0 || target.height() <= 0 ||
      target.width() > maxTextureSize_ || target.height() > maxTextureSize_) {
    log("render: \"%s\" cannot be a render target of %d x %d pixels", target.name().c_str(),
        target.width(), target.height());
    return false;
  }
  // A drawing kept from a context that went comes back with the storage.
  const uint8_t* kept = target.keptDrawing ? target.keptDrawing->rgba.data() : nullptr;
  if (!target.glName) target.glName = gl::makeTexture(target.width(), target.height(), kept);
  if (target.glName) target.glFramebuffer = gl::makeFramebuffer(target.glName, kept == nullptr);
  if (target.glName) live_.insert(&target);
  if (!target.glFramebuffer) log("render: no framebuffer for \"%s\"", target.name().c_str());
  return target.glFramebuffer != 0;
}

uint32_t GLRenderer::textureName(const Texture& tex) {
  if (tex.glName) return tex.glName;
  // Textures are uploaded the first time they are drawn; the GPU fields are ours to fill.
  auto& t = const_cast<Texture&>(tex);
  if (t.isRenderTarget()) return prepareTarget(t) ? t.glName : 0;
  if (t.width() > maxTextureSize_ || t.height() > maxTextureSize_) {
    log("render: \"%s\" is too big for this GL (%d pixels a side at most)", t.name().c_str(),
        maxTextureSize_);
    return 0;
  }
  // Only the box where anything shows goes to the GPU.
  auto img = t.contentImage();
  if (!img) {
    log("render: \"%s\" has no pixels to upload", t.name().c_str());
    return 0;
  }
  t.glName = gl::makePictureTexture(img->width, img->height, img->rgba.data(), &t.glAlphaOnly);
  if (!t.glName) return 0;
  live_.insert(&t);
  t.uploaded();
  return t.glName;
}

void GLRenderer::drawQuad(const Texture* tex, const Vertex (&given)[4], BlendFunc blend) {
  if (!targets_.empty() && !targets_.back().valid) return;
  uint32_t name = tex ? textureName(*tex) : white_;
  if (!name) return;
  if (tex) const_cast<Texture*>(tex)->lastDrawnFrame = frames_;
  Vertex v[4] = {given[0], given[1], given[2], given[3]};
  if (tex && !gl::fitToContent(*tex, v, blend)) return;
  const Target& t = targets_.empty() ? screen_ : targets_.back();
  const Vec2 corners[4] = {v[0].pos, v[1].pos, v[2].pos, v[3].pos};
  const gl::PixelMap pixels{t.scaleX * static_cast<float>(t.width) / 2,
                            (t.offsetX + 1) * static_cast<float>(t.width) / 2,
                            t.scaleY * static_cast<float>(t.height) / 2,
                            (t.offsetY + 1) * static_cast<float>(t.height) / 2};
  // Texture coordinates are the uploaded storage's: the kept box of a framed picture.
  const bool oneToOne =
      tex && gl::showsTexelsOneToOne(v, pixels, tex->content().w, tex->content().h);
  gl::ScreenQuad q{tex,
                   name,
                   tex ? tex->id() : 0,
                   tex ? tex->contentVersion : 0,
                   {v[0], v[1], v[2], v[3]},
                   blend,
                   // The untextured quad samples the white texture, which is opaque.
                   (!tex || tex->isOpaque()) && opaqueTint(v) && replacesWhereOpaque(blend),
                   oneToOne,
                   gl::coveredArea(corners, t.space) * t.pixelsPerArea};
  if (targets_.empty() && inFrame_) {
    screenQuads_.push_back(q);
    return;
  }
  // Erasing adds nothing that shows.
  if (t.texture && blend.src != kZero) noteDrawn(*t.texture, v);
  submit(q);
}

void GLRenderer::noteDrawn(Texture& target, const Vertex (&v)[4]) {
  float x0 = v[0].pos.x, x1 = x0, y0 = v[0].pos.y, y1 = y0;
  for (const Vertex& c : v) {
    x0 = std::min(x0, c.pos.x);
    x1 = std::max(x1, c.pos.x);
    y0 = std::min(y0, c.pos.y);
    y1 = std::max(y1, c.pos.y);
  }
  x0 = std::max(x0, 0.f);
  y0 = std::max(y0, 0.f);
  x1 = std::min(x1, static_cast<float>(target.width()));
  y1 = std::min(y1, static_cast<float>(target.height()));
  if (x1 <= x0 || y1 <= y0) return;
  Rect& a = target.drawnArea;
  if (target.holdsDrawing) {
    x0 = std::min(x0, a.getMinX());
    y0 = std::min(y0, a.getMinY());
    x1 = std::max(x1, a.getMaxX());
    y1 = std::max(y1, a.getMaxY());
  }
  a = {x0, y0, x1 - x0, y1 - y0};
  target.holdsDrawing = true;
}

void GLRenderer::submit(const gl::ScreenQuad& q) {
  if (!batch_.empty() && (q.glName != batchTexture_ || !(q.blend == batchBlend_) ||
                          q.opaque != batchOpaque_ || batch_.size() >= kMaxBatchQuads * 4))
    flushBatch();
  // Filtering draws a one-to-one quad's pixels too: a batch samples the nearest texel only
  // while every quad in it shows its texels one to one, and never splits for it.
  batchOneToOne_ = (batch_.empty() || batchOneToOne_) && q.oneToOne;
  // Likewise the tint: a batch goes without it only while none of its quads has one.
  batchTinted_ = (!batch_.empty() && batchTinted_) || tinted(q.v);
  batchTexture_ = q.glName;
  batchPicture_ = q.texture;
  batchBlend_ = q.blend;
  batchOpaque_ = q.opaque;
  batch_.insert(batch_.end(), std::begin(q.v), std::end(q.v));
  (q.opaque ? pixels_.opaque : pixels_.blended) += q.pixels;
}

void GLRenderer::drawScreenQuads() {
  if (screenQuads_.empty()) return;
  // Under an opaque quad over the whole screen nothing shows.
  size_t hidden = gl::firstShown(screenQuads_, screen_.space);
  screenQuads_.erase(screenQuads_.begin(), screenQuads_.begin() + static_cast<long>(hidden));
  // Only a frame drawn from its clear in one go compares with the frame before.
  size_t from = frameStartsClear_ ? drawKeptPart(gl::commonPrefix(screenQuads_, lastFrame_)) : 0;
  for (size_t i = from; i < screenQuads_.size(); ++i) submit(screenQuads_[i]);
  if (frameStartsClear_) lastFrame_.swap(screenQuads_);
  screenQuads_.clear();
  frameStartsClear_ = false;
}

size_t GLRenderer::drawKeptPart(size_t stable) {
  const double screen = static_cast<double>(screen_.width) * screen_.height;
  const size_t kept = kept_.size();
  bool keptShows = kept > 0 && keptTexture_ && keptTexture_->width() == screen_.width &&
                   keptTexture_->height() == screen_.height && sameColor(keptClear_, clear_) &&
                   gl::commonPrefix(kept_, screenQuads_) == kept;
  const bool overOpaque =
      stable > 0 && screenQuads_[0].opaque && gl::coversAll(screenQuads_[0], screen_.space);
  bool growsEnough = stable > (keptShows ? kept : 0) &&
                     gl::blendedPixels(screenQuads_, keptShows ? kept : 0, stable) >=
                         (overOpaque ? kWorthKeepingOverOpaque : kWorthKeeping) * screen;
  if (growsEnough) {
    if (!prepareKeptTexture()) return 0;
    // The part that drew the same last frame goes into the texture, from the frame's clear;
    // when the texture already holds the start of it, only the rest is drawn on top, which
    // gives the very same pixels.
    flushBatch();
    Target t = screen_;
    t.fbo = keptTexture_->glFramebuffer;
    t.x = t.y = 0;
    t.texture = keptTexture_.get();
    bindTarget(t);
    if (!keptShows) {
      glClearColor(clear_.r * clear_.a, clear_.g * clear_.a, clear_.b * clear_.a, clear_.a);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    for (size_t i = keptShows ? kept : 0; i < stable; ++i) submit(screenQuads_[i]);
    flushBatch();
    bindTarget(screen_);
    ++keptTexture_->contentVersion;
    kept_.assign(screenQuads_.begin(), screenQuads_.begin() + static_cast<long>(stable));
    keptClear_ = clear_;
  } else if (!keptShows) {
    return 0;
  }
  keptUsedFrame_ = frames_;
  // The copy replaces the screen's pixels as they are, alpha included.
  const Size s = screen_.space;
  const Color4B white{255, 255, 255, 255};
  gl::ScreenQuad copy{keptTexture_.get(),
                      keptTexture_->glName,
                      keptTexture_->id(),
                      keptTexture_->contentVersion,
                      {{{0, 0}, {0, 0}, white},
                       {{s.width, 0}, {1, 0}, white},
                       {{s.width, s.height}, {1, 1}, white},
                       {{0, s.height}, {0, 1}, white}},
                      BlendFunc::premultiplied(),
                      true,
                      true,
                      static_cast<float>(screen)};
  submit(copy);
  return kept_.size();
}

bool GLRenderer::prepareKeptTexture() {
  if (keptTexture_ && keptTexture_->width() == screen_.width &&
      keptTexture_->height() == screen_.height && keptTexture_->glFramebuffer)
    return true;
  kept_.clear();
  keptTexture_ = std::make_unique<Texture>(screen_.width, screen_.height, "kept frame part");
  if (!prepareTarget(*keptTexture_)) {
    keptTexture_.reset();
    return false;
  }
  // Copied pixel for pixel onto a screen of the same size: no filtering between texels.
  glBindTexture(GL_TEXTURE_2D, keptTexture_->glName);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  keptTexture_->glNearest = true;
  return true;
}

void GLRenderer::setBlending(bool on) {
  if (blending_ == static_cast<int>(on)) return;
  if (on)
    glEnable(GL_BLEND);
  else
    glDisable(GL_BLEND);
  blending_ = on;
}

void GLRenderer::flush() {
  drawScreenQuads();
  flushBatch();
}

void GLRenderer::flushBatch() {
  if (batch_.empty()) return;
  const uint32_t program = batchTinted_ ? tinted_.name : plain_.name;
  if (program != usedProgram_) {
    glUseProgram(program);
    usedProgram_ = program;
  }
  glBindTexture(GL_TEXTURE_2D, batchTexture_);
  if (batchPicture_ && batchPicture_->glNearest != batchOneToOne_) {
    const GLint filter = batchOneToOne_ ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const_cast<Texture*>(batchPicture_)->glNearest = batchOneToOne_;
  }
  setBlending(!batchOpaque_);
  if (!batchOpaque_) glBlendFunc(batchBlend_.src, batchBlend_.dst);
  noteState(batchState());
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  const auto bytes = static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex));
  if (batch_.size() > vboCapacity_) {
    vboCapacity_ = std::max(batch_.size(), vboCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity_ * sizeof(Vertex)), nullptr,
                 GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, batch_.data());
  gl::pointVertexAttributes();
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch_.size() / 4 * 6), GL_UNSIGNED_SHORT,
                 nullptr);
  ++drawCalls_;
  quadsSinceHandOver_ += batch_.size() / 4;
  if (quadsSinceHandOver_ >= kMaxBatchQuads) {
    glFlush();
    quadsSinceHandOver_ = 0;
  }
  batch_.clear();
}

DrawState GLRenderer::batchState() const {
  DrawState s;
  s.toScreen = boundToScreen_;
  s.tinted = batchTinted_;
  s.blended = !batchOpaque_;
  if (s.blended) s.blend = batchBlend_;
  const Texture* t = batchPicture_;
  s.alphaOnly = t && t->glAlphaOnly;
  s.nearest = t && batchOneToOne_;
  // The storage's sides: a picture keeps only its content box on the GPU; the white texture
  // is one texel.
  const int w = !t ? 1 : t->isRenderTarget() ? t->width() : t->content().w;
  const int h = !t ? 1 : t->isRenderTarget() ? t->height() : t->content().h;
  s.wideIsPowerOfTwo = std::has_single_bit(static_cast<unsigned>(w));
  s.highIsPowerOfTwo = std::has_single_bit(static_cast<unsigned>(h));
  return s;
}

void GLRenderer::noteState(const DrawState& s) {
  if (!drawnStates_.empty() && s == lastState_) return;
  lastState_ = s;
  if (contains(drawnStates_, s)) return;
  drawnStates_.push_back(s);
  if (!listed_.empty() && !contains(listed_, s))
    traceLog("render: first drawn with a state the game's draw-state list lacks: %s",
             describe(s).c_str());
}

void GLRenderer::finish() {
  flush();
  glFinish();
}

void GLRenderer::pushTarget(Texture& target) {
  flush();
  Target t = prepareTarget(target) ? targetFor(target) : Target{};
  if (!t.fbo) t.valid = false;
  if (t.valid) ++target.contentVersion;
  targets_.push_back(t);
  if (t.valid) bindTarget(t);
}

void GLRenderer::popTarget() {
  flush();
  if (!targets_.empty()) {
    if (keepTargetCopies_ && targets_.back().valid && targets_.back().texture)
      drawnTargets_.insert(targets_.back().texture);
    targets_.pop_back();
  }
  for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
    if (it->valid) return bindTarget(*it);
  }
  bindTarget(screen_);
}

void GLRenderer::clearTarget(Color4F c) {
  if (!targets_.empty() && !targets_.back().valid) return;
  if (targets_.empty()) {
    // What was drawn on the screen so far is gone: the frame starts again from here.
    screenQuads_.clear();
    frameStartsClear_ = true;
    clear_ = c;
  } else {
    Texture& target = *targets_.back().texture;
    ++target.contentVersion;
    target.holdsDrawing = c.a > 0;
    target.drawnArea = {0, 0, static_cast<float>(target.width()),
                        static_cast<float>(target.height())};
  }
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

void GLRenderer::discard(Texture& target) {
  if (!target.isRenderTarget()) return;
  release(target);
  target.keptDrawing.reset();
  ++target.contentVersion;
}

void GLRenderer::release(Texture& tex) {
  for (const auto& q : screenQuads_)
    if (q.texture == &tex) {
      flush();
      break;
    }
  if (tex.glName == batchTexture_) flushBatch();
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
  drawnTargets_.erase(&tex);
  if (wasTarget) bindTarget(targets_.empty() ? screen_ : targets_.back());
}

}  // namespace engine
