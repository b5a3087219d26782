// The draw states the game's scenes use, in the order a play first meets them: the splash's,
// the menus', then the operations', in a window of the frame's size and in a smaller one. A
// state the game draws with and this list lacks is named in a trace line the first time it is
// drawn (bench/window_frames prints them): the line says what to add.
#include "shell/DrawStates.h"

#include <iterator>

using namespace engine;

namespace {
constexpr BlendFunc kPremultiplied = BlendFunc::premultiplied();

// Each row: where it draws, program, blend, texels, filter, and the storage's sides.
constexpr bool screen = true, picture = false, tinted = true, plain = false, blend = true,
               opaque = false, alpha = true, rgba = false, nearest = true, linear = false,
               p2 = true, any = false;

// The splash, one to one in a window of the frame's size, else scaled.
constexpr DrawState kFirstFrame[] = {
    {screen, plain, opaque, kPremultiplied, rgba, linear, any, p2},
    {screen, plain, opaque, kPremultiplied, rgba, nearest, any, p2},
};
// The kept part of the frame is copied from a texture of the window's size, whatever its
// sides; the rest as the menus and the operations meet them.
constexpr DrawState kLater[] = {
    {screen, plain, opaque, kPremultiplied, rgba, nearest, p2, any},
    {screen, plain, opaque, kPremultiplied, rgba, nearest, p2, p2},
    {screen, plain, blend, kPremultiplied, rgba, linear, any, p2},
    {screen, plain, blend, kPremultiplied, rgba, linear, any, any},
    {picture, plain, blend, kPremultiplied, rgba, linear, any, p2},
    {picture, plain, blend, kPremultiplied, rgba, linear, any, any},
    {picture, plain, opaque, kPremultiplied, rgba, linear, any, p2},
    {picture, plain, opaque, kPremultiplied, rgba, nearest, any, p2},
    {screen, plain, opaque, kPremultiplied, rgba, nearest, any, any},
    {screen, tinted, blend, kPremultiplied, rgba, linear, any, any},
    {screen, tinted, blend, kPremultiplied, rgba, linear, p2, p2},
    {screen, tinted, opaque, kPremultiplied, rgba, linear, p2, p2},
    {picture, tinted, blend, kPremultiplied, rgba, linear, any, any},
    {screen, plain, opaque, kPremultiplied, rgba, linear, any, any},
    {picture, plain, opaque, kPremultiplied, rgba, linear, any, any},
    {picture, plain, opaque, kPremultiplied, rgba, nearest, any, any},
    {screen, plain, blend, kPremultiplied, rgba, linear, p2, any},
    {picture, plain, blend, kPremultiplied, rgba, linear, p2, any},
    {screen, plain, blend, kPremultiplied, rgba, nearest, any, p2},
    {screen, plain, blend, kPremultiplied, rgba, nearest, any, any},
    {screen, tinted, blend, kPremultiplied, rgba, nearest, any, any},
    {picture, plain, blend, kPremultiplied, rgba, nearest, any, p2},
    {picture, plain, blend, kPremultiplied, rgba, nearest, any, any},
    {picture, tinted, blend, kPremultiplied, rgba, linear, p2, p2},
    {picture, tinted, blend, kPremultiplied, rgba, nearest, any, any},
    {picture, plain, blend, {kZero, kOneMinusSrcAlpha}, rgba, linear, any, any},
    {screen, tinted, blend, kPremultiplied, rgba, linear, p2, any},
    {screen, plain, blend, kPremultiplied, alpha, linear, p2, p2},
    {screen, plain, blend, kPremultiplied, alpha, nearest, p2, p2},
};

}  // namespace

DrawStateList gameDrawStates() {
  DrawStateList l;
  l.states.assign(std::begin(kFirstFrame), std::end(kFirstFrame));
  l.firstFrame = l.states.size();
  l.states.insert(l.states.end(), std::begin(kLater), std::end(kLater));
  return l;
}
