// PNG decoding (libpng) to premultiplied RGBA images, and PNG writing for screenshots.
#pragma once

#include <memory>
#include <string>

#include "engine/io/image.h"

namespace engine {

inline constexpr int kMaxImageSide = 8192;
// 64 MB of pixels: what one picture may cost, checked from its header before it is decoded.
inline constexpr size_t kMaxImagePixels = size_t{4096} * 4096;

// What a picture may be, known before its pixels are decoded.
struct PictureLimits {
  // The one size it must have (the pack's manifest lists it); 0 x 0: any size.
  int width = 0, height = 0;
  size_t maxPixels = kMaxImagePixels;
};

// nullptr with a reason when the file is missing, larger than a picture may be, truncated,
// corrupt or of a size the limits refuse. The file is read through the bounded file read.
std::shared_ptr<Image> decodePngFile(const std::string& path, std::string* reason,
                                     const PictureLimits& limits = {});
std::shared_ptr<Image> decodePngMemory(const void* data, size_t size, std::string* reason,
                                       const PictureLimits& limits = {});
// Straight (not premultiplied) RGBA rows top to bottom, written through a temporary file beside
// the target, so a failed write leaves what was there; a target that is not a regular file (a
// FIFO, a device) is refused, never opened.
bool writePngFile(const std::string& path, int width, int height, const uint8_t* rgba,
                  std::string* reason);
// The visible placeholder (magenta and white checks) for a picture that could not be loaded:
// 64 x 64 unless the pack says how large the picture should be.
std::shared_ptr<Image> placeholderImage(int width = 64, int height = 64);

}  // namespace engine
