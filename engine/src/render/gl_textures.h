// GPU storage of textures: uploading a CPU image, making a render target (texture plus
// framebuffer), freeing both, and reading a framebuffer back.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/texture.h"

namespace engine::gl {

// A texture name holding width x height premultiplied RGBA8 pixels (rows top to bottom, so
// t = 0 is the top row); pixels null: cleared storage. 0 when GL refuses.
uint32_t makeTexture(int width, int height, const uint8_t* pixels);
// The same for a picture's pixels, in a quarter of the storage when every texel is black
// with some alpha (a mask, a shade): alpha-only storage samples as (0, 0, 0, a), the very
// values the RGBA texels hold.
uint32_t makePictureTexture(int width, int height, const uint8_t* rgba, bool* alphaOnly);
// A framebuffer drawing into texture; 0 when it is not complete.
uint32_t makeFramebuffer(uint32_t texture, bool clear = true);
void deleteStorage(Texture& tex);

// width x height RGBA pixels of the bound framebuffer, rows in GL order (bottom first).
std::shared_ptr<Image> readFramebuffer(int width, int height);
void flipRows(Image& img);
// Premultiplied to straight alpha, in place.
void unpremultiply(Image& img);

}  // namespace engine::gl
