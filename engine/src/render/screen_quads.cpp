// Screen quads: comparing two frames' quads and finding the one that hides all below it.
#include "render/screen_quads.h"

#include <cstring>

namespace engine::gl {
namespace {
// Whether p lies inside the convex quad (corners in order, either winding), borders included.
bool contains(const Vertex (&v)[4], Vec2 p) {
  constexpr float kSlack = 1e-3f;
  int positive = 0, negative = 0;
  for (int i = 0; i < 4; ++i) {
    Vec2 a = v[i].pos, b = v[(i + 1) % 4].pos;
    float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (cross > kSlack) ++positive;
    if (cross < -kSlack) ++negative;
  }
  return positive == 0 || negative == 0;
}

}  // namespace

bool coversAll(const ScreenQuad& q, Size target) {
  return contains(q.v, {0, 0}) && contains(q.v, {target.width, 0}) &&
         contains(q.v, {target.width, target.height}) && contains(q.v, {0, target.height});
}

bool sameDrawing(const ScreenQuad& a, const ScreenQuad& b) {
  return a.textureId == b.textureId && a.textureVersion == b.textureVersion && a.blend == b.blend &&
         a.opaque == b.opaque && std::memcmp(a.v, b.v, sizeof a.v) == 0;
}

size_t commonPrefix(const std::vector<ScreenQuad>& a, const std::vector<ScreenQuad>& b) {
  size_t n = 0;
  while (n < a.size() && n < b.size() && sameDrawing(a[n], b[n])) ++n;
  return n;
}

size_t firstShown(const std::vector<ScreenQuad>& quads, Size target) {
  for (size_t i = quads.size(); i-- > 0;)
    if (quads[i].opaque && coversAll(quads[i], target)) return i;
  return 0;
}

double blendedPixels(const std::vector<ScreenQuad>& quads, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to && i < quads.size(); ++i)
    if (!quads[i].opaque) sum += quads[i].pixels;
  return sum;
}

}  // namespace engine::gl
