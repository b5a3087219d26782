// The gesture the idle hint shows: the part of a tool's gesture whose turn it is, made into
// the finger's strokes in the layer's points.
#include <algorithm>

#include "HintAnimation.h"
#include "operation/OperationScene.h"

namespace operation {

using engine::Vec2;

namespace {

const GesturePart* partDue(const ToolRow& row, bool leftBehindOnly) {
  for (const GesturePart& p : row.gesture) {
    if (leftBehindOnly && !p.afterStep) continue;
    if (!p.when || p.when()) return &p;
  }
  return nullptr;
}

std::vector<Vec2> pointsOf(const GesturePart& part) {
  return part.pointsNow ? part.pointsNow() : part.points;
}

// One stroke from the icon: the finger goes where it puts the tool's tip on each point.
std::vector<HintStroke> carried(const GesturePart& part, Vec2 icon, Vec2 tip) {
  HintStroke stroke{{icon}, part.rubs};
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

}  // namespace

Vec2 OperationScene::iconPoint(int tool, Vec2 grip) const {
  engine::Sprite* ic = icon(tool);
  engine::Sprite* tray = imgPanel.get();
  if (!ic || !tray) return kSentinel;
  engine::Size size = ic->getContentSize();
  Vec2 onIcon = home(tool) + Vec2((grip.x - 0.5f) * size.width, (grip.y - 0.5f) * size.height);
  return convertToNodeSpace(tray->convertToWorldSpace(onIcon));
}

std::vector<HintStroke> OperationScene::idleGesture() const {
  const int count = static_cast<int>(tools_.size());
  auto valid = [count](int t) { return t >= 0 && t < count; };
  int tool = -1;
  const GesturePart* part = nullptr;
  if (valid(lastTool_) && (part = partDue(tools_[lastTool_], true))) tool = lastTool_;
  if (!part && valid(currentTool_) && (part = partDue(tools_[currentTool_], false)))
    tool = currentTool_;
  if (!part) return {};
  switch (part->kind) {
    case GestureKind::Carry:
      return carried(*part, iconPoint(tool, part->grip), tools_[tool].tip);
    case GestureKind::Drag:
      return dragged(*part);
    case GestureKind::Tap:
      return tapped(*part);
  }
  return {};
}

}  // namespace operation
