// Whether a quad shows its texture's texels one to one on whole pixels: moved by whole pixels,
// perhaps flipped or turned by quarter turns, never scaled. Every pixel centre then falls on a
// texel centre, where filtering between texels reads that one texel alone, so sampling the
// nearest texel draws the same pixels for less work.
#pragma once

#include "engine/render/renderer.h"

namespace engine::gl {

// Where a point of the target's space lands in its pixels: x * scaleX + offsetX, and the same
// for y.
struct PixelMap {
  float scaleX, offsetX, scaleY, offsetY;
};

// v: a quad's corners in order round it, texture coordinates in [0, 1] of a storage of
// texelsWide x texelsHigh.
bool showsTexelsOneToOne(const Vertex (&v)[4], const PixelMap& pixels, int texelsWide,
                         int texelsHigh);

}  // namespace engine::gl
