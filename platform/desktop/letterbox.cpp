// The picture's rectangle inside the window.
#include "desktop/letterbox.h"

#include <algorithm>
#include <cmath>

namespace desktop {

SDL_Rect letterbox(int areaW, int areaH, int frameW, int frameH) {
  if (areaW <= 0 || areaH <= 0 || frameW <= 0 || frameH <= 0)
    return {0, 0, std::max(areaW, 0), std::max(areaH, 0)};
  // Compare in whole numbers so that a window of exactly the frame's shape gets no bar at all.
  long long wide = static_cast<long long>(areaW) * frameH,
            tall = static_cast<long long>(areaH) * frameW;
  int w = areaW, h = areaH;
  if (wide > tall)
    w = std::max(1, static_cast<int>(std::lround(static_cast<double>(areaH) * frameW / frameH)));
  else if (tall > wide)
    h = std::max(1, static_cast<int>(std::lround(static_cast<double>(areaW) * frameH / frameW)));
  return {(areaW - w) / 2, (areaH - h) / 2, w, h};
}

}  // namespace desktop
