// Shrinking a quad to its texture's content box. Sprites draw parallelograms whose texture
// coordinates are an axis-aligned rectangle (corners bottom-left, bottom-right, top-right,
// top-left), so a point of the texture maps to a point of the quad by one affine map; the
// shrunk quad takes its corners from that map. Anything else keeps its corners and only has
// its texture coordinates carried over, which draws the same (outside the box the texture is
// transparent, and clamping reads the box's transparent edge).
#include "render/content_fit.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {
namespace {

// Transparent pixels leave the target as it was: the destination keeps its colour when the
// source is zero.
bool leavesTargetUnderTransparency(BlendFunc b) {
  return b.dst == kOneMinusSrcAlpha || b.dst == kOne;
}

bool isSpriteQuad(const Vertex (&v)[4]) {
  if (v[0].uv.y != v[1].uv.y || v[3].uv.y != v[2].uv.y || v[0].uv.x != v[3].uv.x ||
      v[1].uv.x != v[2].uv.x || v[0].uv.x == v[1].uv.x || v[0].uv.y == v[3].uv.y)
    return false;
  for (int i = 1; i < 4; ++i)
    if (!(v[i].color == v[0].color)) return false;
  Vec2 gap = v[0].pos + v[2].pos - v[1].pos - v[3].pos;
  float span = std::fabs(v[2].pos.x - v[0].pos.x) + std::fabs(v[2].pos.y - v[0].pos.y);
  return std::fabs(gap.x) + std::fabs(gap.y) <= 1e-4f * std::max(1.f, span);
}

}  // namespace

bool fitToContent(const Texture& tex, Vertex (&v)[4], BlendFunc blend) {
  if (!tex.showsLessThanWhole()) return true;
  const PixelBox box = tex.content();
  const double w = tex.width(), h = tex.height();
  const float lo[2] = {static_cast<float>(box.x / w), static_cast<float>(box.y / h)};
  const float hi[2] = {static_cast<float>((box.x + box.w) / w),
                       static_cast<float>((box.y + box.h) / h)};

  if (leavesTargetUnderTransparency(blend) && isSpriteQuad(v)) {
    const float u0 = v[0].uv.x, u1 = v[1].uv.x, t0 = v[0].uv.y, t1 = v[3].uv.y;
    const float cu0 = std::clamp(u0, lo[0], hi[0]), cu1 = std::clamp(u1, lo[0], hi[0]);
    const float ct0 = std::clamp(t0, lo[1], hi[1]), ct1 = std::clamp(t1, lo[1], hi[1]);
    if (cu0 == cu1 || ct0 == ct1) return false;
    if (cu0 != u0 || cu1 != u1 || ct0 != t0 || ct1 != t1) {
      const Vec2 p0 = v[0].pos, alongU = v[1].pos - p0, alongT = v[3].pos - p0;
      auto at = [&](float u, float t) {
        return p0 + alongU * ((u - u0) / (u1 - u0)) + alongT * ((t - t0) / (t1 - t0));
      };
      const float us[4] = {cu0, cu1, cu1, cu0}, ts[4] = {ct0, ct0, ct1, ct1};
      for (int i = 0; i < 4; ++i) {
        v[i].pos = at(us[i], ts[i]);
        v[i].uv = {us[i], ts[i]};
      }
    }
  }
  for (Vertex& c : v)
    c.uv = {static_cast<float>((c.uv.x * w - box.x) / box.w),
            static_cast<float>((c.uv.y * h - box.y) / box.h)};
  return true;
}

}  // namespace engine::gl
