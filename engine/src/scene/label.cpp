// Labels: the text is rasterised on the CPU each time it changes and shown as the sprite's
// texture, so the content size is right even when nothing is drawn.
#include "engine/scene/label.h"

#include "engine/render/texture.h"
#include "render/font_finder.h"
#include "render/text_raster.h"

namespace engine {

void Label::prepareFonts() {
  prepareSystemFonts();
}

std::shared_ptr<Label> Label::createWithSystemFont(const std::string& text, const std::string& font,
                                                   float size, Size dimensions, TextHAlignment h,
                                                   TextVAlignment v) {
  auto l = std::make_shared<Label>();
  l->text_ = text;
  l->font_ = font;
  l->fontSize_ = size;
  l->dimensions_ = dimensions;
  l->h_ = h;
  l->v_ = v;
  l->render();
  return l;
}

void Label::setString(const std::string& text) {
  if (text == text_ && (texture_ || text.empty())) return;
  text_ = text;
  render();
}

void Label::render() {
  RasterText r = rasterizeText({text_, font_, fontSize_, dimensions_, h_, v_});
  setTexture(r.image ? std::make_shared<Texture>(r.image, "label \"" + text_ + "\"") : nullptr);
  fileName_.clear();
  contentSize_ = r.box;
}

}  // namespace engine
