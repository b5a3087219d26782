// ScreenClass: the tall class's layer squash, layout offset and backdrop stretch.
#include "shell/ScreenClass.h"

#include "engine/core/director.h"
#include "engine/scene/node.h"
#include "shell/Globals.h"

bool ScreenClass::tall() {
  return isIphone5;
}

float ScreenClass::offsetY() {
  return tall() ? kTallOffsetY : 0;
}

float ScreenClass::backdropStretch() {
  return tall() ? kBackdropStretch : 1.0f;
}

float ScreenClass::adaptLayer(engine::Node& layer) {
  if (!tall()) return 0;
  engine::Size win = engine::Director::getInstance()->getWinSize();
  // Only the longer axis is set and the other keeps its scale; a square window takes the y branch.
  if (win.width > win.height)
    layer.setScaleX(kTallLayerScale);
  else
    layer.setScaleY(kTallLayerScale);
  return kTallOffsetY;
}

void ScreenClass::stretchBackdrop(engine::Node& backdrop) {
  // Replaces any y scale set earlier, so a fit scale given at creation does not survive in y.
  backdrop.setScaleY(backdropStretch());
}
