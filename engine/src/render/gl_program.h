// The one shader program every quad is drawn with: a texel times the vertex's premultiplied
// tint, written in the GLSL both GL ES 2/3 and desktop GL 3 accept.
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

// Compiles and links for the current context; false with *error on failure. With a cache file
// and a driver that gives program binaries, a program saved there by an earlier run for the
// same driver and sources is loaded instead, and one built afresh is saved for the next run.
bool buildSpriteProgram(SpriteProgram& out, std::string* error, const std::string& cacheFile = {});

}  // namespace engine::gl
