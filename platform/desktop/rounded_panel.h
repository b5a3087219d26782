// Pictures the in-game dialog is made of, drawn in code: a rounded rectangle with a border,
// smooth at the edges, as a premultiplied image.
#pragma once

#include <memory>

#include "engine/io/image.h"
#include "engine/math/color.h"

namespace desktop {

std::shared_ptr<engine::Image> roundedPanel(int width, int height, int radius, int border,
                                            engine::Color4B fill, engine::Color4B edge);

}  // namespace desktop
