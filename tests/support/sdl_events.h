// SDL's key and game controller events as a player's hands make them, for the tests and the
// players that drive the desktop's input translation without a window.
#pragma once

#include <SDL.h>

namespace testing_support {

inline SDL_Event keyEvent(SDL_Keycode k, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = k;
  return e;
}

inline SDL_Event padButton(Uint8 button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.button = button;
  return e;
}

inline SDL_Event padAxis(Uint8 axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = axis;
  e.caxis.value = value;
  return e;
}

}  // namespace testing_support
