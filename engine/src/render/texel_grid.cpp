// A thousandth of a pixel off the grid changes no 8-bit channel by more than one level, even
// between a black texel and a white one.
#include "render/texel_grid.h"

#include <cmath>

namespace engine::gl {
namespace {

constexpr float kOffGrid = 1e-3f;

bool near(float a, float b) {
  return std::fabs(a - b) <= kOffGrid;
}
bool whole(float a) {
  return near(a, std::round(a));
}

struct Step {
  float x, y;
};

// Along x (0) or y (1); -1 when the step is not straight along either.
int axisOf(Step s) {
  if (near(s.y, 0) && !near(s.x, 0)) return 0;
  if (near(s.x, 0) && !near(s.y, 0)) return 1;
  return -1;
}
float length(Step s) {
  return std::fabs(s.x) + std::fabs(s.y);
}

}  // namespace

bool showsTexelsOneToOne(const Vertex (&v)[4], const PixelMap& m, int texelsWide, int texelsHigh) {
  Step px[4], tx[4];
  for (int i = 0; i < 4; ++i) {
    px[i] = {v[i].pos.x * m.scaleX + m.offsetX, v[i].pos.y * m.scaleY + m.offsetY};
    tx[i] = {v[i].uv.x * static_cast<float>(texelsWide),
             v[i].uv.y * static_cast<float>(texelsHigh)};
    if (!whole(px[i].x) || !whole(px[i].y) || !whole(tx[i].x) || !whole(tx[i].y)) return false;
  }
  auto step = [](const Step(&s)[4], int to) { return Step{s[to].x - s[0].x, s[to].y - s[0].y}; };
  // The two sides from the first corner: straight, at right angles, as long in pixels as in
  // texels; and the far corner where they make it a rectangle.
  const Step p1 = step(px, 1), p3 = step(px, 3), t1 = step(tx, 1), t3 = step(tx, 3);
  const int a1 = axisOf(p1), a3 = axisOf(p3), b1 = axisOf(t1), b3 = axisOf(t3);
  if (a1 < 0 || a3 < 0 || b1 < 0 || b3 < 0 || a1 == a3 || b1 == b3) return false;
  if (!near(length(p1), length(t1)) || !near(length(p3), length(t3))) return false;
  auto rectangle = [](const Step(&s)[4]) {
    return near(s[2].x, s[1].x + s[3].x - s[0].x) && near(s[2].y, s[1].y + s[3].y - s[0].y);
  };
  return rectangle(px) && rectangle(tx);
}

}  // namespace engine::gl
