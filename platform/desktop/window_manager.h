// Whether a window manager looks after the window. Full screen is a request to it; with none
// (a kiosk's bare X server, Xvfb) nobody acts on the request, so the window itself is moved
// over the whole screen and back.
#pragma once

#include <SDL.h>

namespace desktop {

// On X11: whether a window manager has announced itself on the root window. Other window
// systems (Wayland) always have their compositor.
bool windowManagerRuns(SDL_Window* window);

}  // namespace desktop
