// Bar progress timers: the shown part of the picture follows percentage, midpoint and rate.
#include "engine/scene/progress_timer.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace engine {

// Shows part of a sprite's texture as a single quad. The sprite supplies the texture, size,
// colour, opacity and blend, while draw places the corners from visibleFraction. The size is
// copied in init, so a later change to the sprite's size does not reach the timer.
std::shared_ptr<ProgressTimer> ProgressTimer::create(std::shared_ptr<Sprite> sprite) {
  auto p = std::make_shared<ProgressTimer>();
  p->init(std::move(sprite));
  return p;
}

ProgressTimer::ProgressTimer() {
  anchor_ = {0.5f, 0.5f};
}

bool ProgressTimer::init(std::shared_ptr<Sprite> sprite) {
  sprite_ = std::move(sprite);
  if (sprite_) {
    contentSize_ = sprite_->getContentSize();
    sprite_->setAnchorPoint({0, 0});
    sprite_->setPosition({0, 0});
  }
  return true;
}

void ProgressTimer::setPercentage(float p) {
  percentage_ = std::clamp(p, 0.f, 100.f);
}

Rect ProgressTimer::visibleFraction() const {
  float alpha = percentage_ / 100.f;
  auto axis = [alpha](float mid, float rate) {
    // Rate 0 keeps an axis whole and rate 1 lets it follow the percentage. At 25 percent with
    // midpoint 0 and rate 1, len is 0.25 and the span -0.125..0.125 slides to 0..0.25.
    float len = (1.f - rate) + alpha * rate;
    float lo = mid - len / 2, hi = mid + len / 2;
    if (lo < 0) {
      hi -= lo;
      lo = 0;
    }
    if (hi > 1) {
      lo -= hi - 1;
      hi = 1;
    }
    return std::pair{std::max(lo, 0.f), std::min(hi, 1.f)};
  };
  auto [x0, x1] = axis(midpoint_.x, rate_.x);
  auto [y0, y1] = axis(midpoint_.y, rate_.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

void ProgressTimer::draw(Renderer& r, const AffineTransform& t) {
  if (!sprite_ || !sprite_->getTexture()) return;
  // Types other than Bar show the whole picture at any percentage above 0.
  Rect f = type_ == Type::Bar ? visibleFraction() : Rect{0, 0, percentage_ > 0 ? 1.f : 0.f, 1};
  if (f.size.width <= 0 || f.size.height <= 0) return;
  float w = contentSize_.width, h = contentSize_.height;
  uint8_t op = static_cast<uint8_t>(sprite_->getOpacity() * opacity_ / 255);
  Color4B c = tintFor(sprite_->getColor(), op);
  float x0 = f.getMinX(), x1 = f.getMaxX(), y0 = f.getMinY(), y1 = f.getMaxY();
  // Texture rows run downwards while y runs upwards, hence 1 - y.
  Vertex v[4] = {{t.apply({x0 * w, y0 * h}), {x0, 1 - y0}, c},
                 {t.apply({x1 * w, y0 * h}), {x1, 1 - y0}, c},
                 {t.apply({x1 * w, y1 * h}), {x1, 1 - y1}, c},
                 {t.apply({x0 * w, y1 * h}), {x0, 1 - y1}, c}};
  r.drawQuad(sprite_->getTexture().get(), v, sprite_->getBlendFunc());
}

}  // namespace engine
