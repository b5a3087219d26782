// Quad coverage: the quad is clipped against the four edges of the target (a convex polygon
// stays convex and gains at most one corner an edge), then measured by the shoelace formula.
#include "render/quad_coverage.h"

#include <cmath>

namespace engine::gl {
namespace {
constexpr int kMaxCorners = 8;

struct Polygon {
  Vec2 p[kMaxCorners];
  int n = 0;
};

// Keeps the part of poly where sign * (axis coordinate - limit) <= 0.
template <class Coord>
Polygon clip(const Polygon& poly, Coord coord, float limit, float sign) {
  Polygon out;
  for (int i = 0; i < poly.n; ++i) {
    Vec2 a = poly.p[i], b = poly.p[(i + 1) % poly.n];
    float da = sign * (coord(a) - limit), db = sign * (coord(b) - limit);
    if (da <= 0) out.p[out.n++] = a;
    if ((da <= 0) != (db <= 0) && out.n < kMaxCorners) {
      float t = da / (da - db);
      out.p[out.n++] = a + (b - a) * t;
    }
  }
  return out;
}

float area(const Polygon& poly) {
  float twice = 0;
  for (int i = 0; i < poly.n; ++i) {
    Vec2 a = poly.p[i], b = poly.p[(i + 1) % poly.n];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}
}  // namespace

float coveredArea(const Vec2 (&quad)[4], Size extent) {
  Polygon poly;
  for (const Vec2& v : quad) poly.p[poly.n++] = v;
  bool inside = true;
  for (const Vec2& v : quad)
    inside = inside && v.x >= 0 && v.y >= 0 && v.x <= extent.width && v.y <= extent.height;
  if (inside) return area(poly);
  auto x = [](Vec2 v) { return v.x; };
  auto y = [](Vec2 v) { return v.y; };
  poly = clip(poly, x, 0, -1);
  poly = clip(poly, x, extent.width, 1);
  poly = clip(poly, y, 0, -1);
  poly = clip(poly, y, extent.height, 1);
  return area(poly);
}

}  // namespace engine::gl
