// What the desktop draws over the game: the in-game dialog when one is open, and above it the
// keys' and the gamepad's pointer when it is shown: a ring, filled while it holds a touch.
#pragma once

#include <memory>

#include "engine/math/geometry.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace desktop {

class PointerSprite {
 public:
  static constexpr int kSize = 72;  // design points across: easy to find on the picture

  // The node to draw over the game this frame (none when there is nothing to draw).
  engine::Node* overlay(const std::shared_ptr<engine::Node>& dialog, bool shown, engine::Vec2 at,
                        bool holding);

 private:
  std::shared_ptr<engine::Node> root_;
  std::shared_ptr<engine::Sprite> ring_, held_;
  engine::Node* dialog_ = nullptr;  // the dialog's root while it is one of root_'s children
};

}  // namespace desktop
