// System-font labels: text drawn with a font fontconfig finds by name ("Arial" finds a
// metric-compatible free font); the content size is the rendered text's box.
#pragma once

#include <memory>
#include <string>

#include "engine/render/text_alignment.h"
#include "engine/scene/sprite.h"

namespace engine {

class Label : public Sprite {
 public:
  static std::shared_ptr<Label> createWithSystemFont(const std::string& text,
                                                     const std::string& font, float size,
                                                     Size dimensions = {},
                                                     TextHAlignment h = TextHAlignment::Left,
                                                     TextVAlignment v = TextVAlignment::Top);
  // Gets the system's fonts ready on a thread of its own, so that the first label made does not
  // wait for the font configuration to load; at the start of a run.
  static void prepareFonts();
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setTextColor(Color3B c) { setColor(c); }
  float getSystemFontSize() const { return fontSize_; }

 private:
  void render();
  std::string text_, font_;
  float fontSize_ = 12;
  Size dimensions_;
  TextHAlignment h_ = TextHAlignment::Left;
  TextVAlignment v_ = TextVAlignment::Top;
};

}  // namespace engine
