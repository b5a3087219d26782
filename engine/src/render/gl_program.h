// The sprite shader programs: a texel times the vertex's premultiplied tint, and the same
// without the tint for quads that have none (most of them: one interpolated input less for
// every pixel), written in the GLSL both GL ES 2/3 and desktop GL 3 accept.
#pragma once

#include <cstdint>
#include <string>

namespace engine::gl {

// Vertex attribute slots the program binds.
inline constexpr uint32_t kAttribPosition = 0, kAttribUV = 1, kAttribColor = 2;

struct SpriteProgram {
  uint32_t program = 0;
  int uTransform = -1;  // vec4: target space to clip space (scale x, scale y, offset x, y)
  int uTexture = -1;
};

// Points the program's slots at the bound array buffer, which holds Vertex records from its
// start (the layout is part of what the driver compiles for).
void pointVertexAttributes();

// Compiles and links for the current context; false with *error on failure. With a cache file
// and a driver that gives program binaries, a program saved there by an earlier run for the
// same driver and sources is loaded instead, and one built afresh is saved for the next run.
// tinted: multiplies by the vertex colour; otherwise the texel is drawn as it is.
bool buildSpriteProgram(SpriteProgram& out, std::string* error, const std::string& cacheFile = {},
                        bool tinted = true);

}  // namespace engine::gl
