// Draw states: the renderer's record of what it drew with and its line for a state the game's
// list lacks; the driver warm-up, whose draws leave the driver nothing more to compile when the
// renderer draws the same states.
#include <GLES2/gl2.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "desktop/driver_warmup.h"
#include "engine/core/application.h"
#include "engine/render/gl_renderer.h"
#include "headless/egl_context.h"
#include "render_support.h"

using namespace engine;
using namespace render_testing;

namespace {

constexpr GLContextAttrs kWindowSizes{8, 8, 8, 8, 24, 8};
constexpr BlendFunc kPremultiplied = BlendFunc::premultiplied();

// A quad over (x, y) .. (x + w, y + h) of the whole picture, tinted with c.
void quad(GLRenderer& r, const Texture* t, float x, float y, float w, float h, BlendFunc blend,
          Color4B c = {255, 255, 255, 255}) {
  const Vertex v[4] = {{{x, y}, {0, 1}, c},
                       {{x + w, y}, {1, 1}, c},
                       {{x + w, y + h}, {1, 0}, c},
                       {{x, y + h}, {0, 0}, c}};
  r.drawQuad(t, v, blend);
}

DrawState state(bool toScreen, bool tinted, bool blended, BlendFunc blend, bool nearest,
                bool wide2n, bool high2n) {
  DrawState s;
  s.toScreen = toScreen;
  s.tinted = tinted;
  s.blended = blended;
  if (blended) s.blend = blend;
  s.nearest = nearest;
  s.wideIsPowerOfTwo = wide2n;
  s.highIsPowerOfTwo = high2n;
  return s;
}

// What the pictures below draw with, in order.
const DrawState kDrawn[] = {
    state(true, false, false, kPremultiplied, true, true, true),    // opaque, one to one
    state(true, false, true, kPremultiplied, false, false, false),  // see-through, scaled
    state(true, true, true, kPremultiplied, false, false, false),   // the same, tinted
    state(true, false, true, BlendFunc::additive(), false, false, false),
    state(true, true, true, kPremultiplied, false, true, true),      // a tinted quad of no picture
    state(false, false, true, kPremultiplied, false, false, false),  // into a picture
};

// Draws one frame of 64 x 64 with each state of kDrawn in turn; `again`: the first two
// pictures change places, so that no part of the frame is kept from the frame before.
void drawEveryState(GLRenderer& r, uint32_t framebuffer, bool again = false) {
  auto opaque = solid(8, 8, {200, 40, 40});
  auto clear = solid(6, 5, {40, 200, 40}, 128), tintedClear = solid(6, 5, {40, 40, 200}, 128);
  Texture target(12, 12, "target");
  r.beginFrame(framebuffer, 64, 64, {64, 64}, {0, 0, 0, 1});
  quad(r, opaque.get(), again ? 12 : 2, 2, 8, 8, kPremultiplied);
  quad(r, clear.get(), again ? 2 : 12, 2, 13, 11, kPremultiplied);
  quad(r, tintedClear.get(), 12, 20, 13, 11, kPremultiplied, {100, 100, 100, 200});
  quad(r, clear.get(), 30, 20, 13, 11, BlendFunc::additive());
  quad(r, nullptr, 0, 0, 64, 64, kPremultiplied, {0, 0, 0, 100});
  r.pushTarget(target);
  quad(r, clear.get(), 1, 1, 9, 7, kPremultiplied);
  r.popTarget();
  r.endFrame();
  r.finish();
}

class DrawStateTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // The game's list holds the first state only.
    Application::setDrawStates({{kDrawn[0]}, 1});
    open(64, 64);
  }
  void TearDown() override {
    RenderTest::TearDown();
    Application::setDrawStates({});
  }
};

TEST_F(DrawStateTest, EachStateIsRecordedAndOneTheListLacksNamedOnceInItsFirstFrame) {
  drawEveryState(renderer(), 0);
  drawEveryState(renderer(), 0, true);
  const auto& drawn = renderer().drawnStates();
  EXPECT_EQ(std::vector<DrawState>(drawn.begin(), drawn.end()),
            std::vector<DrawState>(std::begin(kDrawn), std::end(kDrawn)));
  EXPECT_EQ(countLogged("draw-state list lacks"), 5);
  EXPECT_EQ(countLogged("draw-state list lacks: " + describe(kDrawn[0])), 0);
  EXPECT_EQ(countLogged("draw-state list lacks: screen tinted blend one one-minus-src-alpha rgba "
                        "linear any x any"),
            1);
  EXPECT_EQ(countLogged("draw-state list lacks: picture plain blend one one-minus-src-alpha"), 1);
}

int filesIn(const std::string& folder) {
  int n = 0;
  std::error_code ec;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec))
    n += e.is_regular_file() ? 1 : 0;
  return n;
}

// The driver writes its shader cache on a thread of its own: the count once it stops moving.
int settledFilesIn(const std::string& folder) {
  int n = filesIn(folder);
  for (int quiet = 0, tries = 0; quiet < 5 && tries < 200; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    int now = filesIn(folder);
    quiet = now == n ? quiet + 1 : 0;
    n = now;
  }
  return n;
}

class DriverWarmupTest : public testing_support::EngineTest {};

// Run in a process of its own (as ctest runs each test): the driver reads where its cache is
// when the process's first context is made.
TEST_F(DriverWarmupTest, TheRendererFindsEveryWarmedStateInTheDriversCache) {
  const std::string cache = tempDir + "/driver-cache";
  setenv("MESA_SHADER_CACHE_DIR", cache.c_str(), 1);
  std::string error;
  auto context = headless::EglContext::createWithSurface(kWindowSizes, &error);
  ASSERT_TRUE(context) << error;
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer || !std::strstr(renderer, "llvmpipe"))
    GTEST_SKIP() << "only Mesa's software rasteriser compiles for each state";
  const std::vector<DrawState> states(std::begin(kDrawn), std::end(kDrawn));
  {
    auto warmup = desktop::DriverWarmup::begin(kWindowSizes, {states, states.size()}, tempDir);
    ASSERT_TRUE(warmup);
    warmup->awaitFirstFrame(std::chrono::minutes(2));
    warmup->firstFrameShown();
  }
  const int warmed = settledFilesIn(cache);
  if (warmed == 0) GTEST_SKIP() << "the driver keeps no shader cache in this process";
  // The note names what was made: the next start makes only a state it does not name.
  EXPECT_FALSE(desktop::DriverWarmup::begin(kWindowSizes, {states, states.size()}, tempDir));
  EXPECT_FALSE(desktop::DriverWarmup::begin(kWindowSizes, {{states[2]}, 1}, tempDir));
  DrawState another = states[1];
  another.blend = {kZero, kOneMinusSrcAlpha};
  EXPECT_TRUE(desktop::DriverWarmup::begin(kWindowSizes, {{another}, 0}, tempDir));

  auto r = GLRenderer::create(&error);
  ASSERT_TRUE(r) << error;
  drawEveryState(*r, 0);
  EXPECT_EQ(r->drawnStates(), states);
  EXPECT_EQ(settledFilesIn(cache), warmed);
}

}  // namespace
