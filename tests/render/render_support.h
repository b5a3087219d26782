// Render-test fixtures: a fresh engine with a headless GL frame of a chosen size, pictures made
// in code, pixel reads, and golden screenshots compared with a per-pixel tolerance.
#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "offscreen_gl.h"
#include "test_support.h"

namespace render_testing {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// A picture of four coloured quarters (top left red, top right green, bottom left blue, bottom
// right yellow), so turns and flips show.
std::shared_ptr<engine::Texture> quarters(int w, int h);
// One colour all over, premultiplied from straight (r, g, b) at alpha a.
std::shared_ptr<engine::Texture> solid(int w, int h, Rgb c, int a = 255);

Rgb pixelAt(const engine::Image& img, int x, int y);  // x, y from the top left
// The pixel under design point p of a frame that shows the whole design area.
Rgb pixelAtPoint(const engine::Image& img, engine::Vec2 p);
bool near(Rgb a, Rgb b, int tolerance = 6);
std::string describe(Rgb c);

class RenderTest : public testing_support::EngineTest {
 public:
  using EngineTest::tempDir;
  engine::GLRenderer& renderer() { return gl->renderer(); }

 protected:
  void SetUp() override;
  void TearDown() override;
  // A frame of w x h pixels showing a design area of the same size; programCache as
  // GLRenderer::create's.
  void open(int w, int h, const std::string& programCache = {});
  // Draws the running scene and reads the frame back.
  std::shared_ptr<engine::Image> shoot();
  std::unique_ptr<headless::OffscreenGL> gl;
};

// Compares img with tests/render/golden/NAME.png: every channel of every pixel within
// `tolerance`, save a few edge pixels (at most `outliers` of them, as a fraction). With
// PS_UPDATE_GOLDEN=1 in the environment it writes the golden file instead.
::testing::AssertionResult matchesGolden(const engine::Image& img, const std::string& name,
                                         int tolerance = 10, double outliers = 0.005);

}  // namespace render_testing
