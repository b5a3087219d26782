// Text drawn with FreeType into a CPU image (white coverage, premultiplied; the label's colour
// tints it), so a label knows its size with or without a GL context.
#pragma once

#include <memory>
#include <string>

#include "engine/math/geometry.h"
#include "engine/render/text_alignment.h"
#include "engine/render/texture.h"

namespace engine {

struct TextRequest {
  std::string text;
  std::string font;
  float size = 12;
  Size dimensions;  // 0 on an axis: as big as the text; a width wraps lines at word breaks
  TextHAlignment h = TextHAlignment::Left;
  TextVAlignment v = TextVAlignment::Top;
};

struct RasterText {
  std::shared_ptr<Image> image;  // null for empty text or when no font can be had
  Size box;                      // the label's content size in points (1 pixel = 1 point)
};

RasterText rasterizeText(const TextRequest& req);

}  // namespace engine
