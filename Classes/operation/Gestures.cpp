// The gesture the idle hint shows: the part of a tool's gesture whose turn it is, made into
// the finger's strokes in the layer's points.
#include <algorithm>

#include "engine/render/texture_cache.h"
#include "hints/HintAnimation.h"
#include "operation/OperationScene.h"

namespace operation {

using engine::Vec2;

namespace {

std::vector<Vec2> pointsOf(const GesturePart& part) {
  return part.pointsNow ? part.pointsNow() : part.points;
}

// One stroke from the icon: the hand takes the tool along as the finger will carry it (its
// in-hand picture, by its anchor), and goes where that puts the tool's tip on each point.
std::vector<HintStroke> carried(const GesturePart& part, Vec2 icon, const ToolRow& row) {
  const Vec2 tip = row.tip;
  HintStroke stroke{
      {icon}, part.rubs, engine::TextureCache::getInstance()->addImage(row.picture), row.anchor};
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

std::vector<HintStroke> strokesOf(const GesturePart& part, Vec2 icon, const ToolRow& row) {
  switch (part.kind) {
    case GestureKind::Carry:
      return carried(part, icon, row);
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
std::vector<HintStroke> OperationScene::idleGesture(int* whose) const {
  auto strokes = [this](int tool, bool leftBehindOnly) -> std::vector<HintStroke> {
    if (tool < 0 || tool >= static_cast<int>(tools_.size())) return {};
    const ToolRow& row = tools_[tool];
    for (const GesturePart& part : row.gesture) {
      if ((leftBehindOnly && !part.afterStep) || (part.when && !part.when())) continue;
      std::vector<HintStroke> s = strokesOf(part, iconPoint(tool, part.grip), row);
      if (!s.empty()) return s;
    }
    return {};
  };
  std::vector<HintStroke> s = strokes(lastTool_, true);
  if (whose) *whose = s.empty() ? currentTool_ : lastTool_;
  return s.empty() ? strokes(currentTool_, false) : s;
}

// While the hand shows a tool's way, the targets that tool marks show too, as they will when it
// is picked; those the hint put up go again when it ends, unless a tool has been picked since
// (its own pick shows them).
void OperationScene::showIdleTargets(bool show) {
  if (!show) {
    if (SelectedTool == -1) {
      for (int slot : hintMarkers_) removeMarker(slot);
      for (int layer : hintRings_) hideRing(layer);
    }
    hintMarkers_.clear();
    hintRings_.clear();
    return;
  }
  int tool = -1;
  idleGesture(&tool);
  const ToolRow* row = toolRow(tool);
  if (!row || tool != currentTool_) return;  // what a step left behind is marked already
  for (const MarkerDef& m : row->markers) {
    if ((m.when && !m.when()) || marker(m.slot)) continue;
    showMarker(m);
    hintMarkers_.push_back(m.slot);
  }
  for (const RoundHintDef& r : row->hints) {
    HintAnimation* h = hintLayer(r.layer);
    if ((r.when && !r.when()) || !h || h->ringShown()) continue;
    h->RoundHint(r.at, r.delay);
    hintRings_.push_back(r.layer);
  }
}

}  // namespace operation
