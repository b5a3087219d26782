// Textures: a CPU image or a render target, with GPU storage the renderer attaches.
#include "engine/render/texture.h"

namespace engine {

Texture::Texture(std::shared_ptr<const Image> image, std::string name, bool placeholder)
    : image_(std::move(image)), name_(std::move(name)), placeholder_(placeholder) {
  if (image_) {
    width_ = image_->width;
    height_ = image_->height;
  }
}

Texture::Texture(int width, int height, std::string name)
    : name_(std::move(name)), width_(width), height_(height) {}

Texture::~Texture() {
  if ((glName || glFramebuffer) && releaseHook()) releaseHook()(*this);
}

std::function<void(Texture&)>& Texture::releaseHook() {
  static std::function<void(Texture&)> hook;
  return hook;
}

}  // namespace engine
