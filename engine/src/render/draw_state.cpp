// Draw states in words, for the log line that names one a list lacks.
#include "engine/render/draw_state.h"

#include <algorithm>

namespace engine {
namespace {
// Spells a draw state out as one line of words, and looks for an equal state in a list. describe
// takes the fields in a fixed order and names the two blend factors only when blending is on.
const char* factorName(uint32_t f) {
  switch (f) {
    case kZero:
      return "zero";
    case kOne:
      return "one";
    case kSrcColor:
      return "src-color";
    case kOneMinusSrcColor:
      return "one-minus-src-color";
    case kSrcAlpha:
      return "src-alpha";
    case kOneMinusSrcAlpha:
      return "one-minus-src-alpha";
    case kDstAlpha:
      return "dst-alpha";
    case kOneMinusDstAlpha:
      return "one-minus-dst-alpha";
    case kDstColor:
      return "dst-color";
    case kOneMinusDstColor:
      return "one-minus-dst-color";
    // A value outside the named factors still yields a word, so describe never appends a null
    // pointer.
    default:
      return "unknown";
  }
}
const char* side(bool powerOfTwo) {
  return powerOfTwo ? "2^n" : "any";
}
}  // namespace

// A result reads, for example, "screen tinted blend one one-minus-src-alpha rgba linear 2^n x
// any".
std::string describe(const DrawState& s) {
  std::string d = s.toScreen ? "screen" : "picture";
  d += s.tinted ? " tinted" : " plain";
  d += s.blended ? std::string(" blend ") + factorName(s.blend.src) + " " + factorName(s.blend.dst)
                 : std::string(" opaque");
  d += s.alphaOnly ? " alpha" : " rgba";
  d += s.nearest ? " nearest " : " linear ";
  d += std::string(side(s.wideIsPowerOfTwo)) + " x " + side(s.highIsPowerOfTwo);
  return d;
}

bool contains(std::span<const DrawState> list, const DrawState& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

}  // namespace engine
