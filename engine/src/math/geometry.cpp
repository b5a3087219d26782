// Rectangles under affine transforms.
#include "engine/math/geometry.h"

#include <algorithm>

namespace engine {

// Takes the bounding box of all four transformed corners, since rotation can make any of them the
// extreme one. A unit square turned by 45 degrees gives a box about 1.414 on each side.
Rect AffineTransform::applyToRect(const Rect& r) const {
  Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
               apply({r.getMaxX(), r.getMaxY()}), apply({r.getMinX(), r.getMaxY()})};
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (const auto& q : p) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
