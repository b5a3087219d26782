// Sprite: a node that shows a texture (from an image file through the texture cache, or given).
// Its content size is the picture's size in points; flipping mirrors the picture, not the box.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace engine {

class Texture;

class Sprite : public Node {
 public:
  static std::shared_ptr<Sprite> create();
  // Never null: a missing or broken picture shows the placeholder.
  static std::shared_ptr<Sprite> create(const std::string& file);
  static std::shared_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> tex);
  Sprite();

  bool init() { return true; }
  bool initWithFile(const std::string& file);
  bool initWithTexture(std::shared_ptr<Texture> tex);

  // Changing the picture changes the content size and shows the whole of it.
  void setTexture(const std::string& file);
  void setTexture(std::shared_ptr<Texture> tex);
  const std::shared_ptr<Texture>& getTexture() const { return texture_; }
  // The file the current picture came from ("" for a given texture).
  const std::string& getFileName() const { return fileName_; }

  // Shows only this part of the picture (pixels from its top-left corner, clamped to it); the
  // content size becomes the part's size.
  void setTextureRect(Rect pixels);
  void setFlippedX(bool f) { flipX_ = f; }
  void setFlippedY(bool f) { flipY_ = f; }
  bool isFlippedX() const { return flipX_; }
  void setBlendFunc(BlendFunc b) { blend_ = b; }
  BlendFunc getBlendFunc() const { return blend_; }

  void draw(Renderer& r, const AffineTransform& t) override;
  // Only the part (in points of the content box) of the picture.
  void drawPart(Renderer& r, const AffineTransform& t, const Rect& part);

 protected:
  std::shared_ptr<Texture> texture_;
  std::string fileName_;
  bool flipX_ = false, flipY_ = false;
  Rect uv_{0, 0, 1, 1};  // the part of the picture shown, in texture coordinates
  BlendFunc blend_ = BlendFunc::premultiplied();
};

}  // namespace engine
