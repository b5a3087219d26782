// Layer, LayerColor and Scene: window-sized nodes whose position names the bottom-left corner;
// scale and rotation act about the window centre.
#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace engine {

// The window a layer fills until the director is told otherwise (a 3:4 portrait frame).
inline constexpr Size kDefaultWindowSize{768, 1024};

class Layer : public Node {
 public:
  static std::shared_ptr<Layer> create();
  Layer();
  // The size every new layer and scene takes; the director keeps it equal to its window size.
  static void setWindowSize(Size s);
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
