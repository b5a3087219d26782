// Textures: made from a CPU image (uploaded by the renderer on first use) or a render target.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/io/image.h"
#include "engine/math/geometry.h"

namespace engine {

class Texture {
 public:
  // A texture backed by a CPU image; the renderer uploads it on first use.
  Texture(std::shared_ptr<const Image> image, std::string name, bool placeholder = false);
  // A texture with no CPU pixels (a render target); the renderer creates its storage.
  Texture(int width, int height, std::string name);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  const Image* image() const { return image_.get(); }
  const std::string& name() const { return name_; }
  bool isPlaceholder() const { return placeholder_; }
  bool isRenderTarget() const { return !image_; }

  // GPU side, owned by the renderer. releaseHook frees it when the texture goes.
  uint32_t glName = 0;
  uint32_t glFramebuffer = 0;
  static std::function<void(Texture&)>& releaseHook();

 private:
  std::shared_ptr<const Image> image_;
  std::string name_;
  int width_ = 0, height_ = 0;
  bool placeholder_ = false;
};

}  // namespace engine
