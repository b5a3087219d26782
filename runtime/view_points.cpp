// The picture's rectangle inside the view, and view points to design points.
#include "runtime/view_points.h"

#include <algorithm>
#include <cmath>

namespace runtime {

Box letterbox(int viewW, int viewH, int frameW, int frameH) {
  if (viewW <= 0 || viewH <= 0 || frameW <= 0 || frameH <= 0)
    return {0, 0, std::max(viewW, 0), std::max(viewH, 0)};
  // Compare in whole numbers so that a view of exactly the frame's shape gets no bar at all.
  long long wide = static_cast<long long>(viewW) * frameH,
            tall = static_cast<long long>(viewH) * frameW;
  int w = viewW, h = viewH;
  if (wide > tall)
    w = std::max(1, static_cast<int>(std::lround(static_cast<double>(viewH) * frameW / frameH)));
  else if (tall > wide)
    h = std::max(1, static_cast<int>(std::lround(static_cast<double>(viewW) * frameH / frameW)));
  return {(viewW - w) / 2, (viewH - h) / 2, w, h};
}

std::optional<engine::Vec2> toDesign(const ViewArea& view, float x, float y, bool startsTouch) {
  Box r = letterbox(view.width, view.height, view.frameWidth, view.frameHeight);
  float w = static_cast<float>(std::max(r.w, 1)), h = static_cast<float>(std::max(r.h, 1));
  float px = x - static_cast<float>(r.x), py = y - static_cast<float>(r.y);
  if (startsTouch && (px < 0 || py < 0 || px > w || py > h)) return std::nullopt;
  px = std::clamp(px, 0.f, w);
  py = std::clamp(py, 0.f, h);
  return engine::Vec2{px * view.design.width / w, view.design.height - py * view.design.height / h};
}

}  // namespace runtime
