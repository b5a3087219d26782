// HintPath: dots a finger-width apart along each stroke; a press without a slide is a ring.
#include "hints/HintPath.h"

#include <algorithm>
#include <cmath>

#include "shell/SceneHelpers.h"

using engine::Vec2;

namespace HintPath {

namespace {
constexpr const char* kDot = "Indication.png";
constexpr float kDotScale = 0.24f;
constexpr float kPressScale = 0.45f;
constexpr float kDotGap = 24;

void dot(engine::Node& parent, Vec2 at, float scale) {
  createSprite(&parent, kDot, at, 1)->setScale(scale);
}
}  // namespace

std::shared_ptr<engine::Node> draw(const std::vector<HintStroke>& strokes) {
  auto node = engine::Node::create();
  node->setName("HintPath");
  for (const HintStroke& s : strokes) {
    if (s.points.size() == 1) dot(*node, s.points.front(), kPressScale);
    for (size_t i = 1; i < s.points.size(); ++i) {
      Vec2 a = s.points[i - 1], b = s.points[i];
      // Dots start at a and stop short of b, which the next segment or the closing ring draws. For
      // points 60 apart, n = ceil(60 / 24) = 3, with dots at 0, 20 and 40. The minimum of 1 keeps
      // a dot when both points coincide.
      int n = std::max(1, static_cast<int>(std::ceil(a.distance(b) / kDotGap)));
      for (int k = 0; k < n; ++k) dot(*node, a + (b - a) * (static_cast<float>(k) / n), kDotScale);
    }
    if (s.points.size() > 1) dot(*node, s.points.back(), kPressScale);
  }
  // One hand for the whole path, at its very start; if the first stroke has no points there is
  // none, even when later strokes have some.
  if (!strokes.empty() && !strokes.front().points.empty()) {
    auto hand = createSprite(node.get(), "HandIndication.png", strokes.front().points.front(), 2);
    hand->setAnchorPoint(HintAnimation::kFingertip);
    hand->setScale(HintAnimation::kPressedScale * designScale());
  }
  return node;
}

}  // namespace HintPath
