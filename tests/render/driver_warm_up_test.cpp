// The GL driver warmed on a thread of its own: the sprite shader builds in any context, and a
// warm-up let go at once, or never let go, still ends with its thread.
#include "desktop/driver_warm_up.h"
#include "engine/render/gl_renderer.h"
#include "render_support.h"

using namespace render_testing;

namespace {

class DriverWarmUpTest : public RenderTest {};

TEST_F(DriverWarmUpTest, TheSpriteShaderBuildsAndIsThrownAway) {
  open(8, 8);
  std::string why;
  EXPECT_TRUE(engine::GLRenderer::warmUp(&why)) << why;
}

TEST_F(DriverWarmUpTest, AWarmUpEndsWhetherOrNotItWasLetGo) {
  {
    desktop::DriverWarmUp early;
    early.release();
    early.release();
  }
  { desktop::DriverWarmUp never; }
  // The thread's context is gone; a context made afterwards draws as ever.
  open(8, 8);
  EXPECT_NO_FATAL_FAILURE(gl->drawFrame());
}

}  // namespace
