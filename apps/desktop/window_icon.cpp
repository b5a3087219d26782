// Decoding the built-in icon; SDL wants straight alpha, the decoder gives premultiplied.
#include "window_icon.h"

#include <algorithm>
#include <string>

#include "engine/io/image_decoder.h"
#include "engine/log.h"

namespace deskhost {

// Made by the build from apps/desktop/icons/hicolor/64x64/apps/pretend-surgery.png.
extern const unsigned char kWindowIconPng[];
extern const size_t kWindowIconPngSize;

WindowIcon windowIcon() {
  std::string why;
  auto img = engine::decodePngMemory(kWindowIconPng, kWindowIconPngSize, &why);
  if (!img) {
    engine::log("desktop: the window icon cannot be decoded (%s)", why.c_str());
    return {};
  }
  WindowIcon icon{img->width, img->height, img->rgba};
  for (size_t i = 0; i + 3 < icon.rgba.size(); i += 4) {
    unsigned a = icon.rgba[i + 3];
    if (a == 0 || a == 255) continue;
    for (size_t c = 0; c < 3; ++c)
      icon.rgba[i + c] =
          static_cast<unsigned char>(std::min(255u, (icon.rgba[i + c] * 255u + a / 2) / a));
  }
  return icon;
}

}  // namespace deskhost
