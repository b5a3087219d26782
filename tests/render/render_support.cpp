// Render-test fixtures.
#include "render_support.h"

#include <sstream>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/director.h"
#include "engine/io/image_decoder.h"
#include "engine/render/texture_cache.h"

namespace render_testing {
using engine::Image;

namespace {
// Builds test pictures in code, reads colours back from drawn frames and judges whole frames
// against stored PNG files. The picture makers hand a colour function to one shared builder, which
// premultiplies its result and wraps it in a texture. The fixture owns the GL frame: open must
// create it before shoot can draw and read it back, and TearDown lets it go after the engine's
// scenes and textures.
std::shared_ptr<engine::Texture> fromFunction(int w, int h, const char* name, auto colourAt) {
  auto img = std::make_shared<Image>();
  img->width = w;
  img->height = h;
  img->rgba.resize(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto [c, a] = colourAt(x, y);
      uint8_t* p = img->pixel(x, y);
      // Colours come in straight and are stored premultiplied, rounded down: 200 at alpha 128
      // becomes 100.
      p[0] = static_cast<uint8_t>(c.r * a / 255);
      p[1] = static_cast<uint8_t>(c.g * a / 255);
      p[2] = static_cast<uint8_t>(c.b * a / 255);
      p[3] = static_cast<uint8_t>(a);
    }
  // As the decoder marks a picture it reads.
  img->opaque = true;
  // Visits the alpha bytes alone (3, 7, 11 and so on); one below 255 makes the whole picture not
  // opaque.
  for (size_t i = 3; i < img->rgba.size(); i += 4) img->opaque = img->opaque && img->rgba[i] == 255;
  return std::make_shared<engine::Texture>(img, name);
}
}  // namespace

std::shared_ptr<engine::Texture> quarters(int w, int h) {
  return fromFunction(w, h, "quarters", [w, h](int x, int y) {
    // Integer halves: a width of 5 gives two columns on the left and three on the right.
    bool right = x >= w / 2, bottom = y >= h / 2;
    Rgb c = bottom ? (right ? Rgb{255, 220, 0} : Rgb{0, 0, 255})
                   : (right ? Rgb{0, 200, 0} : Rgb{255, 0, 0});
    return std::pair{c, 255};
  });
}

std::shared_ptr<engine::Texture> solid(int w, int h, Rgb c, int a) {
  return fromFunction(w, h, "solid", [c, a](int, int) { return std::pair{c, a}; });
}

Rgb pixelAt(const Image& img, int x, int y) {
  const uint8_t* p = img.pixel(x, y);
  return {p[0], p[1], p[2]};
}

// Design y grows upwards while image rows run down, so y is flipped before scaling. With frame and
// design both 128 x 96, (40, 20) reads column 40, row 76; y = 0 gives row 96, which the clamp
// brings back to 95.
Rgb pixelAtPoint(const Image& img, engine::Vec2 p) {
  engine::Size d = engine::Director::getInstance()->getWinSize();
  int x = static_cast<int>(p.x * static_cast<float>(img.width) / d.width);
  int y = static_cast<int>((d.height - p.y) * static_cast<float>(img.height) / d.height);
  return pixelAt(img, std::clamp(x, 0, img.width - 1), std::clamp(y, 0, img.height - 1));
}

bool near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

std::string describe(Rgb c) {
  std::ostringstream out;
  out << '(' << c.r << ", " << c.g << ", " << c.b << ')';
  return out.str();
}

void RenderTest::SetUp() {
  EngineTest::SetUp();
}

// Scenes and cached textures are dropped while the GL context still exists, so that what they hold
// in GL can be released.
void RenderTest::TearDown() {
  engine::Director::reset();
  engine::TextureCache::reset();
  gl.reset();
  EngineTest::TearDown();
}

void RenderTest::open(int w, int h, const std::string& programCache) {
  auto* d = engine::Director::getInstance();
  d->setFrameSize({static_cast<float>(w), static_cast<float>(h)});
  d->setDesignResolutionSize(static_cast<float>(w), static_cast<float>(h),
                             engine::ResolutionPolicy::ExactFit);
  std::string error;
  gl = headless::OffscreenGL::create(w, h, &error, programCache);
  ASSERT_TRUE(gl) << error;
}

std::shared_ptr<Image> RenderTest::shoot() {
  gl->drawFrame();
  return gl->readFrame();
}

::testing::AssertionResult matchesGolden(const Image& img, const std::string& name, int tolerance,
                                         double outliers) {
  std::string path = std::string(PS_SOURCE_DIR) + "/tests/render/golden/" + name + ".png";
  std::string why;
  // Update mode needs the value to be exactly 1; it overwrites the golden and succeeds without
  // comparing.
  if (const char* u = std::getenv("PS_UPDATE_GOLDEN"); u && std::string(u) == "1") {
    if (!engine::writePngFile(path, img.width, img.height, img.rgba.data(), &why))
      return ::testing::AssertionFailure() << "cannot write " << path << ": " << why;
    return ::testing::AssertionSuccess() << "wrote " << path;
  }
  auto golden = engine::decodePngFile(path, &why);
  if (!golden) return ::testing::AssertionFailure() << path << ": " << why;
  std::string actual = (std::filesystem::temp_directory_path() / (name + ".actual.png")).string();
  // The loop below uses one index for both pictures, so their sizes must agree first.
  if (golden->width != img.width || golden->height != img.height) {
    engine::writePngFile(actual, img.width, img.height, img.rgba.data(), nullptr);
    return ::testing::AssertionFailure()
           << name << ": " << img.width << " x " << img.height << ", golden " << golden->width
           << " x " << golden->height << "; frame written to " << actual;
  }
  size_t bad = 0;
  int worst = 0;
  // A pixel is judged by its worst channel, alpha included, and counts once however many channels
  // are off.
  for (size_t i = 0; i < img.rgba.size(); i += 4) {
    int d = 0;
    for (size_t c = 0; c < 4; ++c) d = std::max(d, std::abs(img.rgba[i + c] - golden->rgba[i + c]));
    worst = std::max(worst, d);
    if (d > tolerance) ++bad;
  }
  size_t pixels = img.rgba.size() / 4;
  // The limit is inclusive: a 128 x 96 frame has 12288 pixels, and 0.005 of them is 61.44, so 61
  // bad pixels pass and 62 fail.
  if (static_cast<double>(bad) <= outliers * static_cast<double>(pixels))
    return ::testing::AssertionSuccess();
  engine::writePngFile(actual, img.width, img.height, img.rgba.data(), nullptr);
  return ::testing::AssertionFailure()
         << name << ": " << bad << " of " << pixels << " pixels differ by more than " << tolerance
         << " (worst " << worst << "); frame written to " << actual;
}

}  // namespace render_testing
