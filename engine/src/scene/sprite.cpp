// Sprite: a picture on a node; the quad is built here, the renderer only draws it.
#include "engine/scene/sprite.h"

#include <algorithm>
#include <utility>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace engine {

// Shows a texture, or a rectangle of one, as a single tinted quad. setTexture selects the whole
// picture and sets the node's size from it, setTextureRect narrows both, and draw passes the full
// content area to drawPart, which builds the quad. uv_ holds the chosen rectangle as fractions of
// the texture, so it must change together with contentSize_.
std::shared_ptr<Sprite> Sprite::create() {
  return std::make_shared<Sprite>();
}

std::shared_ptr<Sprite> Sprite::create(const std::string& file) {
  auto s = std::make_shared<Sprite>();
  s->initWithFile(file);
  return s;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture> tex) {
  auto s = std::make_shared<Sprite>();
  s->initWithTexture(std::move(tex));
  return s;
}

Sprite::Sprite() {
  anchor_ = {0.5f, 0.5f};
}

bool Sprite::initWithFile(const std::string& file) {
  setTexture(file);
  return true;
}

bool Sprite::initWithTexture(std::shared_ptr<Texture> tex) {
  setTexture(std::move(tex));
  return true;
}

void Sprite::setTexture(const std::string& file) {
  texture_ = TextureCache::getInstance()->addImage(file);
  fileName_ = file;
  contentSize_ = texture_ ? texture_->size() : Size{};
  // Back to the whole picture, so setTextureRect has to come after setTexture.
  uv_ = {0, 0, 1, 1};
}

void Sprite::setTexture(std::shared_ptr<Texture> tex) {
  texture_ = std::move(tex);
  // A render target has no file behind it, so its name is not kept as one.
  fileName_ = texture_ && !texture_->isRenderTarget() ? texture_->name() : std::string();
  contentSize_ = texture_ ? texture_->size() : Size{};
  uv_ = {0, 0, 1, 1};
}

// The rectangle is in pixels of the whole texture and is cut to its edges. In a 100 x 50 texture,
// origin (80, 10) with size 40 x 20 gives a content size of 20 x 20 and a uv_ of (0.8, 0.2, 0.2,
// 0.4).
void Sprite::setTextureRect(Rect pixels) {
  if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return;
  Size tex = texture_->size();
  float x0 = std::clamp(pixels.origin.x, 0.f, tex.width);
  float y0 = std::clamp(pixels.origin.y, 0.f, tex.height);
  // With x0 as the lower bound, a negative width becomes 0, and drawPart then draws nothing.
  float x1 = std::clamp(pixels.origin.x + pixels.size.width, x0, tex.width);
  float y1 = std::clamp(pixels.origin.y + pixels.size.height, y0, tex.height);
  uv_ = {x0 / tex.width, y0 / tex.height, (x1 - x0) / tex.width, (y1 - y0) / tex.height};
  contentSize_ = {x1 - x0, y1 - y0};
}

void Sprite::draw(Renderer& r, const AffineTransform& t) {
  drawPart(r, t, {0, 0, contentSize_.width, contentSize_.height});
}

void Sprite::drawPart(Renderer& r, const AffineTransform& t, const Rect& part) {
  if (!texture_ || opacity_ == 0) return;
  // Scaled to nothing it shows nothing: its picture is not wanted (nor decoded, nor uploaded)
  // until it does.
  if (t.a * t.d - t.b * t.c == 0) return;
  float w = contentSize_.width, h = contentSize_.height;
  if (w <= 0 || h <= 0) return;
  float x0 = part.getMinX(), x1 = part.getMaxX(), y0 = part.getMinY(), y1 = part.getMaxY();
  // Texture coordinates of the part's edges inside the shown part of the picture; v = 0 is the
  // picture's top row.
  auto u = [&](float x) {
    // Flipping mirrors the texture coordinate and leaves the corners in place: x = 25 of 100 reads
    // at 0.25, or at 0.75 when flipped.
    float f = flipX_ ? 1.f - x / w : x / w;
    return uv_.getMinX() + f * uv_.size.width;
  };
  auto v = [&](float y) {
    // The unflipped case is the inverted one, because y grows upwards here while v grows
    // downwards.
    float f = flipY_ ? y / h : 1.f - y / h;
    return uv_.getMinY() + f * uv_.size.height;
  };
  Color4B c = tintFor(color_, opacity_);
  Vertex q[4] = {{t.apply({x0, y0}), {u(x0), v(y0)}, c},
                 {t.apply({x1, y0}), {u(x1), v(y0)}, c},
                 {t.apply({x1, y1}), {u(x1), v(y1)}, c},
                 {t.apply({x0, y1}), {u(x0), v(y1)}, c}};
  r.drawQuad(texture_.get(), q, blend_);
}

}  // namespace engine
