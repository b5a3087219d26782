// The state a batch of quads is drawn with, as far as it makes the GL driver build a shader of
// its own: where it draws, which program, the blend, the texels' format and filter, and whether
// the storage's sides are powers of two. A driver that compiles for each such state (Mesa's
// software rasteriser does, 25-40 ms each) can be given the list ahead, to compile away from the
// frames (see warmUpDrawStates).
#pragma once

#include <span>
#include <string>

#include "engine/math/color.h"

namespace engine {

struct DrawState {
  bool toScreen = true;  // the window's own surface, else a picture being drawn into
  bool tinted = false;   // the program with the vertex colour
  bool blended = true;
  BlendFunc blend;  // when blended (premultiplied otherwise, so that equal states compare equal)
  bool alphaOnly = false;  // texels of alpha alone
  bool nearest = false;    // the nearest texel, else filtered between texels
  bool wideIsPowerOfTwo = false, highIsPowerOfTwo = false;
  constexpr bool operator==(const DrawState&) const = default;
};

// One line, as a developer adds it to a list: "screen tinted blend one one-minus-src-alpha rgba
// linear 2^n x any".
std::string describe(const DrawState& s);
bool contains(std::span<const DrawState> list, const DrawState& s);

}  // namespace engine
