// Sprite: a picture on a node; the quad is built here, the renderer only draws it.
#include "engine/scene/sprite.h"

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
}

void Sprite::setTexture(std::shared_ptr<Texture> tex) {
  texture_ = std::move(tex);
  fileName_ = texture_ && !texture_->isRenderTarget() ? texture_->name() : std::string();
  contentSize_ = texture_ ? texture_->size() : Size{};
}

void Sprite::draw(Renderer& r, const AffineTransform& t) {
  if (!texture_ || opacity_ == 0) return;
  float w = contentSize_.width, h = contentSize_.height;
  float u0 = flipX_ ? 1.f : 0.f, u1 = 1.f - u0;
  float vTop = flipY_ ? 1.f : 0.f, vBottom = 1.f - vTop;
  Color4B c = tintFor(color_, opacity_);
  Vertex v[4] = {{t.apply({0, 0}), {u0, vBottom}, c},
                 {t.apply({w, 0}), {u1, vBottom}, c},
                 {t.apply({w, h}), {u1, vTop}, c},
                 {t.apply({0, h}), {u0, vTop}, c}};
  r.drawQuad(texture_.get(), v, blend_);
}

}  // namespace engine
