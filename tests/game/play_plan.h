// What the plans of play share: the touch event they give, and a finger that records its
// touches with their times, one move a frame, a few points at a time.
#pragma once

#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/sprite.h"

namespace operation {
class OperationScene;
}

namespace playplan {

using engine::Vec2;

struct Event {
  enum class Kind { Down, Move, Up };
  double at = 0;  // seconds after the scene was built
  Kind kind = Kind::Move;
  Vec2 p;  // the points the plan gives: the world's or the operation layer's
};

inline constexpr double kFrame = 1.0 / 60;
inline constexpr float kCarryStep = 15;  // points a frame while carrying a tool to its target
inline constexpr float kFineStep = 5;    // while painting, sawing, stitching or dragging

// The picture the scene keeps under `name` (its member's name; "list[i]" for a list's), found
// anywhere below `root` by the engine's getChildByName; null when there is none.
engine::Node* namedNode(const engine::Node& root, const std::string& name);
template <class T = engine::Sprite>
T* named(const engine::Node& root, const std::string& name) {
  return dynamic_cast<T*>(namedNode(root, name));
}
template <class T = engine::Sprite>
T* named(const engine::Node& root, const std::string& list, int i) {
  return named<T>(root, list + "[" + std::to_string(i) + "]");
}

// Every picture of a list, from "list[0]" up to the first that is missing.
std::vector<engine::Sprite*> namedList(const engine::Node& root, const std::string& list);

// Where the icon of `tool` stands in the operation layer: its home on the panel.
Vec2 iconPoint(const operation::OperationScene& scene, int tool);
// The targets a tool's row shows at its pick: where its marker `k` pulses, or the ring of its
// hint `k`; the sentinel when the row has none.
Vec2 markerTarget(const operation::OperationScene& scene, int tool, size_t k = 0);
Vec2 ringTarget(const operation::OperationScene& scene, int tool, size_t k = 0);

// A finger's touches. Gestures are given in the operation layer's points; each event keeps the
// point in `worldOf`'s world space, or as given when there is none.
class Finger {
 public:
  explicit Finger(const engine::Node* worldOf = nullptr, Vec2 start = {})
      : worldOf_(worldOf), finger_(start) {}
  const std::vector<Event>& events() const { return events_; }

 protected:
  void add(double t, Event::Kind k, Vec2 layerPoint);
  // Moves from where the finger is to `to`, one move a frame of at most `step` points; returns
  // the time of the last move.
  double glide(double t, Vec2 to, float step);
  // `moves` moves a frame apart, `swing` points left and right of `at` in turn.
  double wiggle(double t, Vec2 at, int moves, float swing);
  double lift(double t);  // the finger up where it is
  double tap(double t, Vec2 layerPoint);

  const engine::Node* worldOf_;
  Vec2 finger_;  // the finger's last layer point
  std::vector<Event> events_;
};

}  // namespace playplan
