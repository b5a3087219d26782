// NextGesture: the gesture the idle hint would show on the running screen, in world points,
// and whether the screen would take it now. A player who plays through one switch is stepped
// over these points (the desktop's switch scanning).
#pragma once

#include <vector>

#include "hints/HintAnimation.h"

struct NextGesture {
  bool ready = false;  // input on, nothing carried, nothing moving
  std::vector<HintStroke> strokes;
};

NextGesture nextGesture();
