// A tool of an operation as one row of data: what is carried in the hand, where its active
// area sits, which targets it marks, and the small functions that make up its step.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/handle.h"
#include "engine/scene/sprite.h"

namespace operation {

// The conditions a row's markers and hints are shown under, read again at every pick.
inline std::function<bool()> shown(engine::Handle<engine::Sprite> h) {
  return [h] { return h && h->isVisible(); };
}
inline std::function<bool()> hidden(engine::Handle<engine::Sprite> h) {
  return [h] { return h && !h->isVisible(); };
}
// A piece that is taken away shrinks to scale 0; one still there has scale 1.
inline std::function<bool()> notRemoved(engine::Handle<engine::Sprite> h) {
  return [h] { return h && h->getScaleX() == 1; };
}

// Above the panel (30) and every popup's pictures, below the tool in the hand (50): a target
// is never hidden under the tray or a popup's frame.
inline constexpr int kMarkerZ = 45;

// A pulsing "Indication.png" target marker, shown when the tool is picked.
struct MarkerDef {
  engine::Vec2 at = {};
  int slot = 0;  // which marker member holds it (0 is the usual one)
  int z = kMarkerZ;
  float delay = 0.2f;               // start delay of the pulse
  std::function<bool()> when = {};  // shown only while this holds (empty: always)
};

// A ring of a hint layer, for operations that hint with rings instead of markers.
struct RoundHintDef {
  int layer = 0;
  engine::Vec2 at = {};
  float delay = 0.1f;
  std::function<bool()> when = {};
};

// Bounds on the point the tool follows; the active area keeps its offset from it.
struct FollowClamp {
  static constexpr float kNone = std::numeric_limits<float>::infinity();
  float minX = -kNone, maxX = kNone, minY = -kNone, maxY = kNone;
  engine::Vec2 apply(engine::Vec2 p) const {
    return {p.x < minX ? minX : (p.x > maxX ? maxX : p.x),
            p.y < minY ? minY : (p.y > maxY ? maxY : p.y)};
  }
};

// A painting tool: the pictures copied into the paint texture at its first pick, and what its
// step does once every check point has been passed.
struct PaintDef {
  std::function<std::vector<engine::Node*>()> copy = {};
  std::function<void()> afterCopy = {};         // the visibility changes the copy calls for
  std::function<void(int count)> onCount = {};  // after each check point counted
  std::function<void()> onDone = {};            // after the frame's own painting wrap-up
};

// How one part of a tool's gesture is made with a finger; the idle hint's hand shows it and a
// player repeats it.
enum class GestureKind {
  Carry,  // down on the tool's icon, then the tool's tip through the points
  Drag,   // down on the first point (a picture taken by hand), the finger through the rest
  Tap,    // a press on each point in turn
};

struct GesturePart {
  GestureKind kind = GestureKind::Carry;
  std::vector<engine::Vec2> points = {};
  // Points read from the scene when the hint shows (pictures that move or go away); used
  // instead of `points` when set.
  std::function<std::vector<engine::Vec2>()> pointsNow = {};
  int rubs = 0;                   // moves back and forth over the last point, a frame each
  int presses = 1;                // Tap: presses on each point
  engine::Vec2 grip{0.5f, 0.5f};  // Carry: where the finger takes the icon (a fraction of its size)
  // The part whose turn it is is the first whose `when` holds (empty: always).
  std::function<bool()> when = {};
  // Still to do once the tool has handed over (what its step leaves behind), while `when` holds.
  bool afterStep = false;
};

inline engine::Vec2 middleOf(const engine::Rect& r) {
  return {r.getMidX(), r.getMidY()};
}

// One part per marker, in their order, each while its marker would show.
inline std::vector<GesturePart> markerParts(const std::vector<MarkerDef>& markers) {
  std::vector<GesturePart> parts;
  for (const MarkerDef& m : markers) parts.push_back({.points = {m.at}, .when = m.when});
  return parts;
}

struct ToolRow {
  std::string picture = {};         // the in-hand picture
  engine::Vec2 anchor{0.5f, 0.5f};  // the spot under the finger
  float hitScale = 0.3f;            // scale of the invisible "Level.png" active area
  engine::Vec2 tip = {};            // offset of the active area from the followed point
  FollowClamp clamp = {};
  std::vector<MarkerDef> markers = {};
  std::vector<RoundHintDef> hints = {};
  std::vector<GesturePart> gesture = {};  // what the idle hint shows, part by part
  bool iconStaysInPanel = false;          // the icon shows again at once while the tool is held
  std::function<void(engine::Sprite& inHand)> dress = {};  // children or labels of the picture
  std::optional<PaintDef> paint = {};
  std::function<void()> onPick = {};
  std::function<void()> onMove = {};     // the tool's rule, after the picture and area moved
  std::function<void()> onRelease = {};  // besides the frame's own clean-up
};

}  // namespace operation
