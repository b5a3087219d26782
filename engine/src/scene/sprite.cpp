// Sprite: a picture on a node; the quad is built here, the renderer only draws it.
#include "engine/scene/sprite.h"

#include <algorithm>
#include <utility>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace engine {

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
  uv_ = {0, 0, 1, 1};
}

void Sprite::setTexture(std::shared_ptr<Texture> tex) {
  texture_ = std::move(tex);
  fileName_ = texture_ && !texture_->isRenderTarget() ? texture_->name() : std::string();
  contentSize_ = texture_ ? texture_->size() : Size{};
  uv_ = {0, 0, 1, 1};
}

void Sprite::setTextureRect(Rect pixels) {
  if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return;
  Size tex = texture_->size();
  float x0 = std::clamp(pixels.origin.x, 0.f, tex.width);
  float y0 = std::clamp(pixels.origin.y, 0.f, tex.height);
  float x1 = std::clamp(pixels.origin.x + pixels.size.width, x0, tex.width);
  float y1 = std::clamp(pixels.origin.y + pixels.size.height, y0, tex.height);
  uv_ = {x0 / tex.width, y0 / tex.height, (x1 - x0) / tex.width, (y1 - y0) / tex.height};
  contentSize_ = {x1 - x0, y1 - y0};
}

void Sprite::draw(Renderer& r, const AffineTransform& t) {
  if (!texture_ || opacity_ == 0) return;
  float w = contentSize_.width, h = contentSize_.height;
  float u0 = uv_.getMinX(), u1 = uv_.getMaxX();
  float vTop = uv_.getMinY(), vBottom = uv_.getMaxY();
  if (flipX_) std::swap(u0, u1);
  if (flipY_) std::swap(vTop, vBottom);
  Color4B c = tintFor(color_, opacity_);
  Vertex v[4] = {{t.apply({0, 0}), {u0, vBottom}, c},
                 {t.apply({w, 0}), {u1, vBottom}, c},
                 {t.apply({w, h}), {u1, vTop}, c},
                 {t.apply({0, h}), {u0, vTop}, c}};
  r.drawQuad(texture_.get(), v, blend_);
}

}  // namespace engine
