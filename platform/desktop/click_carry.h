// Click-to-carry, for a button that presses where a pointer is: the mouse's left button (in
// window units) and the keyboard's or gamepad's press (in design points). A click (press and
// release in place) puts the touch down and keeps it held, the pointer moves it with no button
// held, and the next press lifts it there; a press dragged further than a few units is an
// ordinary drag. Where carrying does not apply, a click is a plain tap.
#pragma once

namespace desktop {

struct ClickCarry {
  bool down = false;        // the button is held on a touch
  bool carryPress = false;  // the button went down where a click may carry
  bool carrying = false;    // a click's touch is held with no button down
  bool swallowUp = false;   // the release of the click that lifted a carried touch
  float pressX = 0, pressY = 0;
};

// The button goes down while a touch is carried: true, and that press puts it down (the caller
// ends the touch where the pointer is); its release will be swallowed.
bool pressPutsDown(ClickCarry& c);
// The button's press started a touch at (x, y).
void pressStarted(ClickCarry& c, float x, float y, bool mayCarry);
// The button goes up at (x, y): true when that ends the touch; false when the release belongs
// to the click that put a carried touch down, when no touch was started, or when the click
// carries its touch from now on.
bool releaseEnds(ClickCarry& c, float x, float y, float slop);
// Whether the button holds a touch, pressed or carried.
inline bool holds(const ClickCarry& c) {
  return c.down || c.carrying;
}

}  // namespace desktop
