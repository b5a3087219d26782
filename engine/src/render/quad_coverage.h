// How much of a target a quad covers: its area inside the target's rectangle, for the
// renderer's per-frame pixel counts.
#pragma once

#include "engine/math/geometry.h"

namespace engine::gl {

// The area of the convex quad (corners in order) inside (0, 0, extent.width, extent.height).
float coveredArea(const Vec2 (&quad)[4], Size extent);

}  // namespace engine::gl
