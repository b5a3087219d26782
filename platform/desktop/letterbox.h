// Where the picture sits in a window of another shape: the largest rectangle of the frame's
// shape, centred, with bars on the two sides that are left over.
#pragma once

#include <SDL.h>

namespace desktop {

// In the units of area (window or drawable), origin top-left.
SDL_Rect letterbox(int areaW, int areaH, int frameW, int frameH);

}  // namespace desktop
