// Render textures: drawing goes through whatever renderer is current; without one the calls
// only count, so headless runs without screenshots behave the same to the game.
#include "engine/scene/render_texture.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

std::shared_ptr<RenderTexture> RenderTexture::create(int w, int h) {
  auto rt = std::make_shared<RenderTexture>();
  rt->init(w, h);
  return rt;
}

RenderTexture::RenderTexture() {
  anchor_ = {0.5f, 0.5f};
}

bool RenderTexture::init(int w, int h) {
  if (w <= 0 || h <= 0) {
    log("render texture: %d x %d is not a size; using 1 x 1", w, h);
    w = h = 1;
  }
  texture_ = std::make_shared<Texture>(w, h, "render texture");
  sprite_ = Sprite::createWithTexture(texture_);
  sprite_->setAnchorPoint({0, 0});
  contentSize_ = texture_->size();
  return true;
}

void RenderTexture::begin() {
  if (open_) return;
  open_ = true;
  if (Renderer* r = Renderer::current()) r->pushTarget(*texture_);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  begin();
  if (Renderer* rr = Renderer::current()) rr->clearTarget({r, g, b, a});
}

void RenderTexture::end() {
  if (!open_) return;
  open_ = false;
  if (Renderer* r = Renderer::current()) r->popTarget();
}

void RenderTexture::clear(float r, float g, float b, float a) {
  bool wasOpen = open_;
  beginWithClear(r, g, b, a);
  if (!wasOpen) end();
}

void RenderTexture::discard() {
  end();
  if (Renderer* r = Renderer::current()) r->discard(*texture_);
  texture_->holdsDrawing = false;
}

void RenderTexture::visitNode(Node& node) {
  ++visits_;
  Renderer* r = Renderer::current();
  if (!r) return;
  // A visit outside begin and end still lands in the texture.
  bool wasOpen = open_;
  begin();
  drawTree(*r, node, AffineTransform::identity());
  if (!wasOpen) end();
}

void RenderTexture::renderAtOnce() {
  if (Renderer* r = Renderer::current()) r->finish();
}

std::shared_ptr<Image> RenderTexture::readPixels() const {
  Renderer* r = Renderer::current();
  return r ? r->readPixels(*texture_) : nullptr;
}

void RenderTexture::draw(Renderer& r, const AffineTransform& t) {
  // Only the part drawn into since the last clear shows; a texture holding nothing costs
  // nothing. Two pixels of margin keep the filtered edge of what was drawn.
  if (!texture_->holdsDrawing) return;
  constexpr float kMargin = 2;
  const Rect& a = texture_->drawnArea;
  float x0 = std::max(0.f, std::floor(a.getMinX()) - kMargin);
  float y0 = std::max(0.f, std::floor(a.getMinY()) - kMargin);
  float x1 = std::min(static_cast<float>(texture_->width()), std::ceil(a.getMaxX()) + kMargin);
  float y1 = std::min(static_cast<float>(texture_->height()), std::ceil(a.getMaxY()) + kMargin);
  sprite_->drawPart(r, t * sprite_->nodeToParentTransform(), {x0, y0, x1 - x0, y1 - y0});
}

}  // namespace engine
