// CPU images: premultiplied RGBA8 pixels, decoded and written without any GL context.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // premultiplied, rows top to bottom
  bool opaque = false;        // every pixel's alpha is 255 (found when decoded)
  uint8_t* pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* pixel(int x, int y) const {
    return &rgba[(static_cast<size_t>(y) * width + x) * 4];
  }
};

}  // namespace engine
