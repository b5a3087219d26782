// A rounded rectangle by its distance field: inside the border the edge colour, further in the
// fill, with one pixel of blending at each boundary. Most of a panel is its fill: those pixels
// are told apart with the cheap part of the distance and copied (the dialog opens in a frame).
#include "desktop/rounded_panel.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

// Signed distance from (x, y) to the rounded rectangle's outline (negative inside).
float outlineDistance(float x, float y, float w, float h, float r) {
  float qx = std::abs(x - w / 2) - (w / 2 - r), qy = std::abs(y - h / 2) - (h / 2 - r);
  float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  // Beside a side rather than a corner the distance is the other one alone (as hypot gives it).
  float outside = ox == 0 || oy == 0 ? ox + oy : std::hypot(ox, oy);
  return outside + std::min(std::max(qx, qy), 0.f) - r;
}

void put(uint8_t* px, engine::Color4B c, float coverage) {
  float a = static_cast<float>(c.a) / 255.f * coverage;
  px[0] = static_cast<uint8_t>(std::lround(c.r * a));
  px[1] = static_cast<uint8_t>(std::lround(c.g * a));
  px[2] = static_cast<uint8_t>(std::lround(c.b * a));
  px[3] = static_cast<uint8_t>(std::lround(255 * a));
}

engine::Color4B mix(engine::Color4B a, engine::Color4B b, float t) {
  auto m = [t](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(std::lround(x + (y - x) * std::clamp(t, 0.f, 1.f)));
  };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

}  // namespace

std::shared_ptr<engine::Image> roundedPanel(int width, int height, int radius, int border,
                                            engine::Color4B fill, engine::Color4B edge) {
  auto img = std::make_shared<engine::Image>();
  img->width = width;
  img->height = height;
  img->rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  auto w = static_cast<float>(width), h = static_cast<float>(height);
  auto r = static_cast<float>(std::min({radius, width / 2, height / 2}));
  uint8_t filled[4];
  put(filled, fill, 1);
  for (int y = 0; y < height; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    const float qy = std::abs(py - h / 2) - (h / 2 - r);
    for (int x = 0; x < width; ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      const float qx = std::abs(px - w / 2) - (w / 2 - r);
      if (qx <= 0 && qy <= 0) {
        // Off the corners the distance is the nearer side's; deep enough in, the fill alone.
        const float d = std::max(qx, qy) - r;
        if (0.5f - d >= 1 && -d - static_cast<float>(border) + 0.5f >= 1) {
          std::copy_n(filled, 4, img->pixel(x, y));
          continue;
        }
      }
      float d = outlineDistance(px, py, w, h, r);
      float coverage = std::clamp(0.5f - d, 0.f, 1.f);
      if (coverage <= 0) continue;
      engine::Color4B c = mix(edge, fill, -d - static_cast<float>(border) + 0.5f);
      put(img->pixel(x, y), c, coverage);
    }
  }
  return img;
}

}  // namespace desktop
