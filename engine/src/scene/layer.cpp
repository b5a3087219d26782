// Layers and scenes fill the window; LayerColor draws a solid colour over it.
#include "engine/scene/layer.h"

#include "engine/render/renderer.h"

namespace engine {

namespace {
Size& windowSize() {
  static Size s = kDefaultWindowSize;
  return s;
}

// Position places the corner, not the anchor, while turning and scaling still go round the centre.
void fillWindow(Node& n) {
  n.setIgnoreAnchorPointForPosition(true);
  n.setAnchorPoint({0.5f, 0.5f});
  n.setContentSize(windowSize());
}
}  // namespace

// Only layers and scenes made after this call get the new size; existing ones keep theirs.
void Layer::setWindowSize(Size s) {
  windowSize() = s;
}

std::shared_ptr<Layer> Layer::create() {
  return std::make_shared<Layer>();
}
Layer::Layer() {
  fillWindow(*this);
}

std::shared_ptr<LayerColor> LayerColor::create(Color4B c) {
  auto l = std::make_shared<LayerColor>();
  l->initWithColor(c);
  return l;
}

// Alpha is kept apart as the node's opacity, and draw joins the two again.
bool LayerColor::initWithColor(Color4B c) {
  color_ = {c.r, c.g, c.b};
  opacity_ = c.a;
  return true;
}

// The corners are transformed here, in order round the quad, so a turned layer is still one quad.
// At opacity 0 nothing is submitted.
void LayerColor::draw(Renderer& r, const AffineTransform& t) {
  if (opacity_ == 0) return;
  float w = contentSize_.width, h = contentSize_.height;
  Color4B c = tintFor(color_, opacity_);
  Vertex v[4] = {{t.apply({0, 0}), {0, 1}, c},
                 {t.apply({w, 0}), {1, 1}, c},
                 {t.apply({w, h}), {1, 0}, c},
                 {t.apply({0, h}), {0, 0}, c}};
  r.drawQuad(nullptr, v, BlendFunc::premultiplied());
}

std::shared_ptr<Scene> Scene::create() {
  return std::make_shared<Scene>();
}
Scene::Scene() {
  fillWindow(*this);
}

}  // namespace engine
