// Colours: bytes for node colours, floats for particles and clears.
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
  uint8_t r = 255, g = 255, b = 255;
  constexpr bool operator==(const Color3B&) const = default;
  static constexpr Color3B white() { return {255, 255, 255}; }
  static constexpr Color3B black() { return {0, 0, 0}; }
};

struct Color4B {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Color4B&) const = default;
};

// A colour at an opacity as the premultiplied tint a vertex carries.
inline Color4B tintFor(Color3B c, uint8_t opacity) {
  auto mul = [opacity](uint8_t v) { return static_cast<uint8_t>(v * opacity / 255); };
  return {mul(c.r), mul(c.g), mul(c.b), opacity};
}

struct Color4F {
  float r = 0, g = 0, b = 0, a = 0;
};

// GL blend factors, by their GL values so the renderer can pass them straight through.
enum BlendFactor : uint32_t {
  kZero = 0,
  kOne = 1,
  kSrcColor = 0x0300,
  kOneMinusSrcColor = 0x0301,
  kSrcAlpha = 0x0302,
  kOneMinusSrcAlpha = 0x0303,
  kDstAlpha = 0x0304,
  kOneMinusDstAlpha = 0x0305,
  kDstColor = 0x0306,
  kOneMinusDstColor = 0x0307,
};

struct BlendFunc {
  uint32_t src = kOne, dst = kOneMinusSrcAlpha;
  constexpr bool operator==(const BlendFunc&) const = default;
  static constexpr BlendFunc premultiplied() { return {kOne, kOneMinusSrcAlpha}; }
  static constexpr BlendFunc additive() { return {kSrcAlpha, kOne}; }
};

}  // namespace engine
