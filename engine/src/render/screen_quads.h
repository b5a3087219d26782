// The screen's quads of one frame, held until the frame ends so that the renderer can leave
// out what a later opaque quad hides and keep a stable bottom part of the frame in a texture.
// Pure bookkeeping: no GL here.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/renderer.h"

namespace engine::gl {

struct ScreenQuad {
  const Texture* texture;  // null: the untextured quad
  uint32_t glName;
  uint64_t textureId, textureVersion;  // which picture, and which state of its pixels
  Vertex v[4];
  BlendFunc blend;
  bool opaque;    // hides what lies under it; drawn without blending
  bool oneToOne;  // shows its texels one to one on whole pixels: sampled at the nearest texel
  float pixels;   // pixels of the target it covers
};

// Draws the same pixels as other, given the same pixels under it.
bool sameDrawing(const ScreenQuad& a, const ScreenQuad& b);
// How many quads at the start of both lists draw the same.
size_t commonPrefix(const std::vector<ScreenQuad>& a, const std::vector<ScreenQuad>& b);
// Whether the quad covers the whole target.
bool coversAll(const ScreenQuad& q, Size target);
// The index of the last quad that hides the whole target (0 when none does): nothing before
// it shows.
size_t firstShown(const std::vector<ScreenQuad>& quads, Size target);
// Pixels the quads in [from, to) blend.
double blendedPixels(const std::vector<ScreenQuad>& quads, size_t from, size_t to);

}  // namespace engine::gl
