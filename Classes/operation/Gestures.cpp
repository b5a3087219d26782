// The gesture the idle hint shows: the part of a tool's gesture whose turn it is, made into
// the finger's strokes in the layer's points.
#include <algorithm>

#include "hints/HintAnimation.h"
#include "operation/OperationScene.h"

namespace operation {

using engine::Vec2;

namespace {

std::vector<Vec2> pointsOf(const GesturePart& part) {
  return part.pointsNow ? part.pointsNow() : part.points;
}

// One stroke from the icon, which the hand takes along: the finger goes where it puts the
// tool's tip on each point.
std::vector<HintStroke> carried(const GesturePart& part, Vec2 icon, Vec2 tip,
                                std::shared_ptr<engine::Texture> picture) {
  HintStroke stroke{{icon}, part.rubs, std::move(picture)};
  for (Vec2 p : pointsOf(part)) stroke.points.push_back(p - tip);
  if (stroke.points.size() < 2) return {};
  return {stroke};
}

std::vector<HintStroke> dragged(const GesturePart& part) {
  std::vector<Vec2> points = pointsOf(part);
  if (points.empty()) return {};
  return {{points, part.rubs}};
}

std::vector<HintStroke> tapped(const GesturePart& part) {
  std::vector<HintStroke> strokes;
  for (Vec2 p : pointsOf(part))
    for (int i = 0; i < std::max(1, part.presses); ++i) strokes.push_back({{p}});
  return strokes;
}

std::vector<HintStroke> strokesOf(const GesturePart& part, Vec2 icon, Vec2 tip,
                                  const engine::Sprite* iconSprite) {
  switch (part.kind) {
    case GestureKind::Carry:
      return carried(part, icon, tip, iconSprite ? iconSprite->getTexture() : nullptr);
    case GestureKind::Drag:
      return dragged(part);
    case GestureKind::Tap:
      return tapped(part);
  }
  return {};
}

}  // namespace

Vec2 OperationScene::iconPoint(int tool, Vec2 grip) const {
  engine::Sprite* ic = icon(tool);
  engine::Sprite* tray = imgPanel.get();
  if (!ic || !tray) return kSentinel;
  engine::Size size = ic->getContentSize();
  Vec2 onIcon = home(tool) + Vec2((grip.x - 0.5f) * size.width, (grip.y - 0.5f) * size.height);
  return convertToNodeSpace(tray->convertToWorldSpace(onIcon));
}

GesturePart OperationScene::checkPointsGesture() const {
  return {.pointsNow = [this] {
    std::vector<Vec2> left;
    for (Vec2 p : Dummy_Point)
      if (p != kSentinel) left.push_back(p);
    return left;
  }};
}

// The first part whose turn it is and that has something to show: what the last step left
// behind, then the current tool's.
std::vector<HintStroke> OperationScene::idleGesture() const {
  auto strokes = [this](int tool, bool leftBehindOnly) -> std::vector<HintStroke> {
    if (tool < 0 || tool >= static_cast<int>(tools_.size())) return {};
    const ToolRow& row = tools_[tool];
    for (const GesturePart& part : row.gesture) {
      if ((leftBehindOnly && !part.afterStep) || (part.when && !part.when())) continue;
      std::vector<HintStroke> s = strokesOf(part, iconPoint(tool, part.grip), row.tip, icon(tool));
      if (!s.empty()) return s;
    }
    return {};
  };
  std::vector<HintStroke> s = strokes(lastTool_, true);
  return s.empty() ? strokes(currentTool_, false) : s;
}

}  // namespace operation
