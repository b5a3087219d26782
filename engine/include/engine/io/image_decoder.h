// PNG decoding (libpng) to premultiplied RGBA images, and PNG writing for screenshots.
#pragma once

#include <memory>
#include <string>

#include "engine/io/image.h"

namespace engine {

inline constexpr int kMaxImageSide = 8192;

// nullptr with a reason when the file is missing, truncated, corrupt or of a bad size.
std::shared_ptr<Image> decodePngFile(const std::string& path, std::string* reason);
std::shared_ptr<Image> decodePngMemory(const void* data, size_t size, std::string* reason);
// Straight (not premultiplied) RGBA rows top to bottom.
bool writePngFile(const std::string& path, int width, int height, const uint8_t* rgba,
                  std::string* reason);
// The visible placeholder (magenta and white checks) for a picture that could not be loaded:
// 64 x 64 unless the pack says how large the picture should be.
std::shared_ptr<Image> placeholderImage(int width = 64, int height = 64);

}  // namespace engine
