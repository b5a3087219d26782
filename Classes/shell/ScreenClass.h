// ScreenClass: the screen class every menu and operation is laid out for. On the tall class
// (every device the game runs on, see isIphone5) a layer is squashed to 0.8 along the window's
// longer axis, the layout moves by an offset of 130, and full-screen backdrops are stretched
// 1.25 times to fill the squashed layer again.
#pragma once

namespace engine {
class Node;
}

struct ScreenClass {
  static constexpr float kTallOffsetY = 130;
  static constexpr float kTallLayerScale = 0.8f;
  static constexpr float kBackdropStretch = 1.25f;  // undoes the layer's squash

  static bool tall();
  static float offsetY();          // the layout offset: 130 on the tall class, else 0
  static float backdropStretch();  // a full-screen backdrop's y scale: 1.25 on the tall class
  // Squashes `layer` on the tall class; returns the layout offset it is laid out with.
  static float adaptLayer(engine::Node& layer);
  // Gives a full-screen backdrop the stretch of the screen class.
  static void stretchBackdrop(engine::Node& backdrop);
};
