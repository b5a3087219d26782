// SDL events as the runner's input events: the left mouse button and a touch screen's first
// finger are the touch, Escape and the Android back button the back key, minimising and
// restoring the window going to the background and coming back. The picture keeps the frame's
// shape inside the window (bars fill the rest): a press on a bar is no touch, and a drag that
// leaves the picture stays on its edge. F11 and Alt+Enter ask for full screen to be toggled.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/math/geometry.h"
#include "runner/script.h"

namespace desktop {

struct InputState {
  int windowWidth = 768, windowHeight = 1024;  // in the units mouse positions come in
  int frameWidth = 768, frameHeight = 1024;    // the picture's shape
  engine::Size design{768, 1024};
  bool mouseDown = false;
  bool fingerDown = false;
  SDL_FingerID finger = 0;
  bool background = false;
  bool quit = false;
  bool resized = false;           // the window changed size since the flag was last cleared
  bool toggleFullscreen = false;  // asked for since the flag was last cleared
};

// Appends what e means to out (touches in design points) and updates state.
void translateEvent(const SDL_Event& e, InputState& state, std::vector<runner::ScriptEvent>& out);

}  // namespace desktop
