// Layer, LayerColor and Scene: window-sized nodes whose position names the bottom-left corner;
// scale and rotation act about the window centre.
#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace engine {

class Layer : public Node {
 public:
  static std::shared_ptr<Layer> create();
  Layer();
  virtual bool init() { return true; }
};

class LayerColor : public Layer {
 public:
  static std::shared_ptr<LayerColor> create(Color4B c);
  bool init() override { return true; }
  bool initWithColor(Color4B c);
  void draw(Renderer& r, const AffineTransform& t) override;
};

class Scene : public Node {
 public:
  static std::shared_ptr<Scene> create();
  Scene();
  virtual bool init() { return true; }
  virtual bool isTransition() const { return false; }
};

}  // namespace engine
