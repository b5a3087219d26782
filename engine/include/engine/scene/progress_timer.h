// Progress timer of the bar type: shows a sub-rectangle of its sprite set by the percentage,
// the midpoint and the change rate; its box is the whole sprite's.
#pragma once

#include <memory>

#include "engine/scene/sprite.h"

namespace engine {

class ProgressTimer : public Node {
 public:
  enum class Type { Radial, Bar };
  static std::shared_ptr<ProgressTimer> create(std::shared_ptr<Sprite> sprite);
  ProgressTimer();
  bool init(std::shared_ptr<Sprite> sprite);

  void setType(Type t) { type_ = t; }
  void setPercentage(float p);
  float getPercentage() const { return percentage_; }
  void setMidpoint(Vec2 m) { midpoint_ = m; }
  void setBarChangeRate(Vec2 r) { rate_ = r; }
  Sprite* getSprite() const { return sprite_.get(); }

  // The part of the picture shown, as fractions of its size (origin bottom-left).
  Rect visibleFraction() const;
  void draw(Renderer& r, const AffineTransform& t) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Radial;
  float percentage_ = 0;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 rate_{1, 1};
};

}  // namespace engine
