// The drawing interface nodes draw through. The GL renderer implements it; with no renderer
// (headless without screenshots) nothing is drawn and nodes never notice.
#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/geometry.h"

namespace engine {

class Texture;
class Node;
struct Image;

struct Vertex {
  Vec2 pos;       // in the space of the current target (design points for the screen)
  Vec2 uv;        // 0..1, v = 0 at the top row of the image
  Color4B color;  // premultiplied tint: (r, g, b) * a / 255, a = opacity
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // The renderer in use, or nullptr when nothing is drawn.
  static Renderer* current();
  static void setCurrent(Renderer* r);

  // A textured quad (texture null: a solid quad of the vertex colours), corners in order
  // bottom-left, bottom-right, top-right, top-left.
  virtual void drawQuad(const Texture* tex, const Vertex (&v)[4], BlendFunc blend) = 0;
  // Redirects drawing into a render-target texture of its own pixel size, with that size as
  // the coordinate space; pop returns to the previous target. Work is flushed at each switch.
  virtual void pushTarget(Texture& target) = 0;
  virtual void popTarget() = 0;
  virtual void clearTarget(Color4F c) = 0;
  // Makes everything issued so far complete.
  virtual void flush() = 0;
  virtual void finish() { flush(); }
  // Draw calls issued since the counter was last reset (for benchmarks and tests).
  virtual int drawCalls() const = 0;
  virtual void resetDrawCalls() = 0;
  // Gives a picture its GPU storage now rather than at its first draw, so that its decoded
  // copy can go at once (a scene's pictures are made long before they are all drawn).
  virtual void upload(Texture& tex) { (void)tex; }
  // Gives a render target's storage back; it holds nothing now, and is made again (cleared)
  // when next drawn into.
  virtual void discard(Texture& target) { (void)target; }
  // A render target's pixels as straight RGBA rows top to bottom; nullptr when it has none.
  virtual std::shared_ptr<Image> readPixels(Texture& target) {
    (void)target;
    return nullptr;
  }
};

// Draws node and its subtree in drawing order: local z (negative before the parent), then
// global z above everything of lower global z. base is applied to node's own transform:
// for the screen the parent's world transform, for a render texture the identity.
void drawTree(Renderer& r, Node& node, const AffineTransform& base);

}  // namespace engine
