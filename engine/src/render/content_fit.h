// A quad over a texture of which the GPU keeps only the box where anything shows: its texture
// coordinates are carried over to the kept box, and where the blend leaves the target alone
// under transparent pixels, the quad itself shrinks to the box, so the pixels that would only
// draw transparency are not shaded at all.
#pragma once

#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine::gl {

// Rewrites v for tex's kept box; false when nothing of the quad shows.
bool fitToContent(const Texture& tex, Vertex (&v)[4], BlendFunc blend);

}  // namespace engine::gl
