// CPU images: premultiplied RGBA8 pixels, decoded and written without any GL context.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A box of pixels; w < 0 stands for the whole image.
struct PixelBox {
  int x = 0, y = 0, w = -1, h = -1;
  constexpr bool operator==(const PixelBox&) const = default;
};

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // premultiplied, rows top to bottom
  bool opaque = false;        // every pixel's alpha is 255 (found when decoded)
  // Where anything shows (found when decoded): the pixels with alpha above 0 and one
  // transparent pixel round them where the image has it, so that filtering at the edge reads
  // the same neighbours. One transparent pixel when nothing shows.
  PixelBox content;
  uint8_t* pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* pixel(int x, int y) const {
    return &rgba[(static_cast<size_t>(y) * width + x) * 4];
  }
};

}  // namespace engine
