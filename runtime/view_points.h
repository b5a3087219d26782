// Where the picture sits in a view of another shape, and a point of the view (in the units its
// touches come in: window units, canvas or screen pixels; origin top-left, y down) as a design
// point. Every backend's touches pass through here, so a window with bars, a page and a phone
// agree on where a finger lands.
#pragma once

#include <optional>

#include "engine/math/geometry.h"

namespace runtime {

// A rectangle in the view's units, origin top-left.
struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Box&) const = default;
};

// The largest rectangle of the frame's shape inside a view of viewW x viewH, centred, with bars
// on the two sides that are left over.
Box letterbox(int viewW, int viewH, int frameW, int frameH);

// What a view shows: its size, the frame's shape inside it and the design area.
struct ViewArea {
  int width = 768, height = 1024;            // the view, in its units
  int frameWidth = 768, frameHeight = 1024;  // the picture's shape
  engine::Size design{768, 1024};
};

// The design point under view point (x, y): the picture's rectangle holds the whole design area
// (exact fit inside it). A point outside the picture is pinned to its edge; none when it
// starts a touch there (a press on a bar is no touch).
std::optional<engine::Vec2> toDesign(const ViewArea& view, float x, float y, bool startsTouch);

}  // namespace runtime
