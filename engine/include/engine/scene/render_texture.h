// Render texture: an off-screen picture of a given pixel size shown as a sprite of that size.
// Nodes visited into it are drawn with their own node-to-parent transform only. Without a
// renderer (headless, no screenshots) the calls do nothing but keep their counts.
#pragma once

#include <memory>

#include "engine/scene/sprite.h"

namespace engine {

struct Image;

class RenderTexture : public Node {
 public:
  static std::shared_ptr<RenderTexture> create(int w, int h);
  RenderTexture();
  bool init(int w, int h);

  void begin();
  void beginWithClear(float r, float g, float b, float a);
  void end();
  void clear(float r, float g, float b, float a);
  // Empties it and gives its storage back until it is next drawn into (a texture the size of
  // the screen is worth not holding while it is not in use).
  void discard();
  // Draws node (and its subtree) into the texture; only between begin and end.
  void visitNode(Node& node);
  // Makes everything drawn so far complete before returning.
  void renderAtOnce();

  Sprite* getSprite() const { return sprite_.get(); }
  const std::shared_ptr<Texture>& getTexture() const { return texture_; }
  // How many nodes have been visited into it since it was made.
  uint64_t visitCount() const { return visits_; }
  // Reads the texture back as straight RGBA rows top to bottom (empty without a renderer).
  std::shared_ptr<Image> readPixels() const;

  void draw(Renderer& r, const AffineTransform& t) override;

 private:
  std::shared_ptr<Texture> texture_;
  std::shared_ptr<Sprite> sprite_;
  bool open_ = false;
  uint64_t visits_ = 0;
};

}  // namespace engine
