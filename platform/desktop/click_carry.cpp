// The click-to-carry states of one button.
#include "desktop/click_carry.h"

#include <cmath>

namespace desktop {

bool pressPutsDown(ClickCarry& c) {
  if (!c.carrying) return false;
  c.carrying = false;
  c.swallowUp = true;
  return true;
}

void pressStarted(ClickCarry& c, float x, float y, bool mayCarry) {
  c.down = true;
  c.carryPress = mayCarry;
  c.pressX = x;
  c.pressY = y;
}

bool releaseEnds(ClickCarry& c, float x, float y, float slop) {
  if (c.swallowUp) {
    c.swallowUp = false;
    return false;
  }
  if (!c.down) return false;
  c.down = false;
  if (c.carryPress && std::abs(x - c.pressX) <= slop && std::abs(y - c.pressY) <= slop) {
    c.carrying = true;  // a click: the touch stays down and follows the pointer
    return false;
  }
  return true;
}

}  // namespace desktop
