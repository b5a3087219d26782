// The phone backend draws a frame into the framebuffer the host has bound while its context is
// current, and with no context current it says so once and draws nothing.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "phone/phone_backend.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/scene/layer.h"
#include "headless/egl_context.h"
#include "runtime/run.h"
#include "test_support.h"

namespace {

constexpr int kWidth = 108, kHeight = 192;

// A red screen over the whole design area.
class RedApp : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override {
    auto* d = engine::Director::getInstance();
    d->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
    auto scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create({255, 0, 0, 255}));
    d->runWithScene(scene);
    return true;
  }
};

class PhoneBackendTest : public testing_support::EngineTest {
 protected:
  RedApp app;
  // No Java side here: the glue object's services do nothing.
  phone::PhoneBackend backend{std::make_shared<phone::JavaServices>(nullptr, nullptr)};
  runtime::RunOptions opts;
  runtime::RunHooks hooks;
  void SetUp() override {
    EngineTest::SetUp();
    opts.frameWidth = kWidth;
    opts.frameHeight = kHeight;
  }
};

TEST_F(PhoneBackendTest, AFrameIsDrawnIntoTheFramebufferTheHostHasBound) {
  std::string error;
  auto egl = headless::EglContext::create(&error);
  if (!egl) GTEST_SKIP() << error;
  GLuint fbo = 0, colour = 0;
  glGenFramebuffers(1, &fbo);
  glGenRenderbuffers(1, &colour);
  glBindRenderbuffer(GL_RENDERBUFFER, colour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA4, kWidth, kHeight);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
  ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));

  runtime::RunLoop loop(app, backend, opts, hooks);
  ASSERT_EQ(loop.start(), -1);
  ASSERT_TRUE(loop.step());
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  unsigned char px[4] = {};
  glReadPixels(kWidth / 2, kHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
  EXPECT_EQ(px[0], 255);
  EXPECT_EQ(px[1], 0);
  EXPECT_EQ(px[2], 0);
  loop.stop();
  glDeleteRenderbuffers(1, &colour);
  glDeleteFramebuffers(1, &fbo);
}

TEST_F(PhoneBackendTest, WithNoContextCurrentFramesAreNotDrawnAndThatIsSaidOnce) {
  runtime::RunLoop loop(app, backend, opts, hooks);
  ASSERT_EQ(loop.start(), -1);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(loop.step());
  EXPECT_EQ(countLogged("phone: no GL context is current; frames are not drawn"), 1);
  loop.stop();
}

}  // namespace
