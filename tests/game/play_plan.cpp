// The plans' shared finger.
#include "play_plan.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/sprite.h"
#include "operation/OperationScene.h"

namespace playplan {

// A match found by `root` itself wins over deeper ones; after that each child's subtree is
// searched in turn, and the first match is returned.
engine::Node* namedNode(const engine::Node& root, const std::string& name) {
  if (engine::Node* n = root.getChildByName(name)) return n;
  for (const auto& child : root.getChildren())
    if (engine::Node* n = namedNode(*child, name)) return n;
  return nullptr;
}

std::vector<engine::Sprite*> namedList(const engine::Node& root, const std::string& list) {
  // The list's size is also the next index to look for, so a gap ends it: with [0], [1] and [3]
  // present, two are returned.
  std::vector<engine::Sprite*> all;
  while (engine::Sprite* s = named(root, list, static_cast<int>(all.size()))) all.push_back(s);
  return all;
}

Vec2 iconPoint(const operation::OperationScene& scene, int tool) {
  const engine::Sprite* panel = scene.panel();
  // The home is in the panel's own points, and the panel's transform takes it to its parent's.
  // Without a panel the result is (0, 0).
  return panel ? panel->nodeToParentTransform().apply(scene.home(tool)) : Vec2();
}

Vec2 markerTarget(const operation::OperationScene& scene, int tool, size_t k) {
  const operation::ToolRow* row = scene.toolRow(tool);
  return row && k < row->markers.size() ? row->markers[k].at : operation::OperationScene::kSentinel;
}

Vec2 ringTarget(const operation::OperationScene& scene, int tool, size_t k) {
  const operation::ToolRow* row = scene.toolRow(tool);
  return row && k < row->hints.size() ? row->hints[k].at : operation::OperationScene::kSentinel;
}

void Finger::add(double t, Event::Kind k, Vec2 p) {
  events_.push_back({t, k, worldOf_ ? worldOf_->convertToWorldSpace(p) : p});
  // The finger keeps the layer point even when the event holds the world point, because the next
  // glide starts from it.
  finger_ = p;
}

double Finger::glide(double t, Vec2 to, float step) {
  // The start is copied because add() moves finger_ with every step. A glide of 40 points at step
  // 15 takes 3 moves of about 13.3; one of no length still takes one move and one frame.
  const Vec2 from = finger_;
  int n = std::max(1, static_cast<int>(std::ceil(from.distance(to) / step)));
  for (int i = 1; i <= n; ++i) {
    t += kFrame;
    add(t, Event::Kind::Move, from + (to - from) * (static_cast<float>(i) / n));
  }
  return t;
}

double Finger::wiggle(double t, Vec2 at, int moves, float swing) {
  for (int i = 0; i < moves; ++i) {
    t += kFrame;
    // The first move goes left. After an even number of moves the finger rests `swing` points to
    // the right of `at`, not on it.
    add(t, Event::Kind::Move, at + Vec2(i % 2 ? swing : -swing, 0));
  }
  return t;
}

double Finger::lift(double t) {
  add(t, Event::Kind::Up, finger_);
  return t;
}

double Finger::tap(double t, Vec2 p) {
  add(t, Event::Kind::Down, p);
  return lift(t + 0.1);
}

}  // namespace playplan
