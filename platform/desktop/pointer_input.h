// The pointer a child plays with when a mouse is hard to use: the arrow keys, a gamepad's left
// stick or its d-pad move it over the picture; Enter, Space or the gamepad's A press with it
// (click-to-carry where the game wants carrying, plain taps elsewhere); the gamepad's B is the
// back key, like Escape. It lives in design points, is drawn over the game once the keys or
// the gamepad are used, and hides again when the mouse moves. With switch scanning, the one
// key (Enter, Space or A) is the switch and the pointer moves by itself (switch_scan.h).
#pragma once

#include <SDL.h>

#include <vector>

#include "desktop/click_carry.h"
#include "engine/math/geometry.h"
#include "runtime/script.h"

namespace desktop {

struct InputState;

struct Pointer {
  static constexpr float kMaxSpeed = 480;        // design points a second: the width in 1.6 s
  static constexpr float kFirstStep = 1;         // points in the first frame a key is held
  static constexpr float kStepGrowth = 0.25f;    // points more each frame it stays held
  static constexpr float kStickDeadZone = 0.2f;  // of the stick's travel

  bool shown = false;
  engine::Vec2 at{384, 512};                                   // design points
  bool left = false, right = false, up = false, down = false;  // arrow keys and d-pad held
  float stickX = 0, stickY = 0;                                // the left stick, -1 to 1, y up
  int heldFrames = 0;  // frames a direction key has been held (it speeds up)
  ClickCarry press;
  bool switchPressed = false;  // scanning: the switch went down since the last frame
};

// The press keys and buttons, the arrows and the stick; true when the event was the pointer's.
bool pointerEvent(const SDL_Event& e, InputState& s, std::vector<runtime::ScriptEvent>& out);
// One frame of movement: the pointer moves as the keys and the stick say, and a touch it holds
// moves with it.
void stepPointer(InputState& s, float dt, std::vector<runtime::ScriptEvent>& out);
// The mouse moved to a window position: the pointer hides and waits there.
void pointerFollowsMouse(InputState& s, float windowX, float windowY);

// A touch (or another event) at a point in design points, as the pointer and the scan make them.
runtime::ScriptEvent touchAt(runtime::ScriptEvent::Type type, engine::Vec2 at);

// The gamepad's stick value (SDL's -32768 to 32767) as a fraction of its travel past the dead
// zone, signed.
float stickTravel(Sint16 value);

}  // namespace desktop
