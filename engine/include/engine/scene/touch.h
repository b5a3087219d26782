// A finger on the screen, as the touch listeners and the nodes they ask see it.
#pragma once

#include "engine/math/geometry.h"

namespace engine {

struct Touch {
  int id = 0;     // the finger: the same id from its start to its end
  Vec2 location;  // design points (GL space)
  Vec2 previous;  // the location of the previous event of this touch
  Vec2 getLocation() const { return location; }
  Vec2 getPreviousLocation() const { return previous; }
};

}  // namespace engine
