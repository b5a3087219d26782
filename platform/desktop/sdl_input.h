// SDL events as the run's input events: the left mouse button and a touch screen's first
// finger are the touch, Escape and the Android back button the back key, minimising and
// restoring the window going to the background and coming back. The picture keeps the frame's
// shape inside the window (bars fill the rest): a press on a bar is no touch, and a drag that
// leaves the picture stays on its edge. F11 and Alt+Enter ask for full screen to be toggled.
// Click-to-carry (click_carry.h), for small or unsteady hands, when the setting is on. The keys
// and a gamepad move a pointer of their own (pointer_input.h). The game sees ordinary touches
// either way, so a recorded run replays without the setting.
#pragma once

#include <SDL.h>

#include <vector>

#include "desktop/click_carry.h"
#include "desktop/pointer_input.h"
#include "engine/math/geometry.h"
#include "runtime/script.h"

namespace desktop {

struct InputState {
  int windowWidth = 768, windowHeight = 1024;  // in the units mouse positions come in
  int frameWidth = 768, frameHeight = 1024;    // the picture's shape
  engine::Size design{768, 1024};
  ClickCarry mouse;  // the left button; it carries only with the setting on
  bool fingerDown = false;
  SDL_FingerID finger = 0;
  bool background = false;
  bool quit = false;
  bool resized = false;           // the window changed size since the flag was last cleared
  bool toggleFullscreen = false;  // asked for since the flag was last cleared

  bool clickToCarry = false;         // the setting
  bool carryHere = true;             // where the game wants it now (elsewhere a click is a tap)
  float pointerX = 0, pointerY = 0;  // the mouse, window units

  Pointer pointer;        // the keys' and the gamepad's
  bool scanning = false;  // switch scanning: the press keys are the switch
};

// A touch of ours in design points, as the runtime would place it (the in-game dialog takes
// touches itself).
runtime::ScriptEvent inDesignPoints(runtime::ScriptEvent e, const InputState& s);

// Whether the game holds a touch from this input (a button, a finger, a carried click or the
// keys' pointer).
bool touchHeld(const InputState& s);
// Forgets every held touch (the caller tells the game it was cancelled).
void dropTouches(InputState& s);
// Changes where click-to-carry applies; a touch carried when it stops applying is cancelled.
void setCarryHere(bool here, InputState& s, std::vector<runtime::ScriptEvent>& out);

// Appends what e means to out (touches at window positions, for the runtime to place in design
// points; the pointer's already in design points) and updates state.
void translateEvent(const SDL_Event& e, InputState& state, std::vector<runtime::ScriptEvent>& out);

}  // namespace desktop
