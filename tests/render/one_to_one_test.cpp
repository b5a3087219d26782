// A picture shown one texel to one pixel on whole pixels (moved, flipped, turned a quarter) is
// drawn with its texels exactly, sampled at the nearest texel; shown any other way (half a pixel
// off, scaled, turned a little) it is still filtered between texels.
#include "engine/scene/sprite.h"
#include "render_support.h"

using namespace engine;
using namespace render_testing;

namespace {

constexpr int kSide = 16;

// Columns of red and blue one texel wide: filtering between two texels shows as purple.
std::shared_ptr<Texture> stripes() {
  auto img = std::make_shared<Image>();
  img->width = img->height = kSide;
  img->rgba.resize(kSide * kSide * 4);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      uint8_t* p = img->pixel(x, y);
      p[0] = x % 2 ? 0 : 255;
      p[1] = 0;
      p[2] = x % 2 ? 255 : 0;
      p[3] = 255;
    }
  img->opaque = true;
  return std::make_shared<Texture>(img, "stripes");
}

class OneToOneTest : public RenderTest {
 protected:
  // Pixels of the frame that mix red and blue.
  int mixedPixels(const std::function<void(Sprite&)>& place) {
    auto scene = Scene::create();
    auto s = Sprite::createWithTexture(stripes());
    place(*s);
    scene->addChild(s);
    runScene(scene);
    auto img = shoot();
    int mixed = 0;
    for (int y = 0; y < img->height; ++y)
      for (int x = 0; x < img->width; ++x) {
        Rgb c = pixelAt(*img, x, y);
        mixed += c.r > 40 && c.b > 40;
      }
    return mixed;
  }
};

TEST_F(OneToOneTest, WholePixelsShowTheTexelsAndAnythingElseIsFiltered) {
  open(64, 64);
  struct Case {
    const char* how;
    std::function<void(Sprite&)> place;
    bool filtered;
  } cases[] = {
      {"moved by whole pixels",
       [](Sprite& s) {
         s.setPosition({32, 32});
       },
       false},
      {"flipped",
       [](Sprite& s) {
         s.setPosition({20, 40}), s.setFlippedX(true);
       },
       false},
      {"turned a quarter",
       [](Sprite& s) {
         s.setPosition({32, 32}), s.setRotation(90);
       },
       false},
      {"half a pixel off",
       [](Sprite& s) {
         s.setPosition({32.5f, 32});
       },
       true},
      {"scaled by one and a half",
       [](Sprite& s) {
         s.setPosition({32, 32}), s.setScale(1.5f);
       },
       true},
      {"turned a little",
       [](Sprite& s) {
         s.setPosition({32, 32}), s.setRotation(10);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    int mixed = mixedPixels(c.place);
    if (c.filtered)
      EXPECT_GT(mixed, kSide) << "filtered between texels";
    else
      EXPECT_EQ(mixed, 0) << "every pixel one texel";
  }
}

}  // namespace
