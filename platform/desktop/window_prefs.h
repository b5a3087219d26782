// What the window remembers between runs: its size (in the units of mouse positions, 0 when it
// should fit the screen) and whether it was full screen.
#pragma once

namespace desktop {

struct WindowPrefs {
  int width = 0;
  int height = 0;
  bool fullscreen = false;
};

}  // namespace desktop
