// The game's icon for its window: the 64-pixel PNG of apps/desktop/icons, built into the binary so
// the window has it wherever the game runs from.
#pragma once

#include <cstddef>
#include <vector>

namespace deskhost {

// Straight RGBA rows top to bottom; empty (after one log line) if it cannot be decoded.
struct WindowIcon {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
};
WindowIcon windowIcon();

}  // namespace deskhost
