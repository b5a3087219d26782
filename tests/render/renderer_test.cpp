// The GL renderer and render textures: batching by texture and blend function, upload on first
// use and release when the cache lets go, render textures with and without a renderer.
#include <GLES2/gl2.h>

#include "engine/actions/actions.h"
#include "engine/actions/animate.h"
#include "engine/io/file_utils.h"
#include "engine/io/image_decoder.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"
#include "render_support.h"

using namespace engine;
using namespace render_testing;

namespace {

// Draws into a real 128 by 96 GL frame to check how quads are gathered into draw calls, when
// textures gain and lose their GL storage, and what render textures hold. Some tests only count
// draw calls or look at GL names, drawing a scene's tree directly; others make the scene the
// running one, take a shot and compare pixels. One design point is one pixel, but points count y
// from the bottom and image rows count from the top. The last test runs outside the fixture
// because it needs there to be no renderer.
class RendererTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    open(128, 96);
  }
  // The count is set to zero inside the frame and read only after the frame has ended, so a last
  // batch still waiting to be sent is included.
  int drawCallsOf(Scene& s) {
    gl->beginFrame();
    renderer().resetDrawCalls();
    drawTree(renderer(), s, AffineTransform::identity());
    gl->endFrame();
    return renderer().drawCalls();
  }
};

TEST_F(RendererTest, QuadsShareADrawCallWhileTextureAndBlendStayTheSame) {
  auto a = quarters(8, 8), b = solid(8, 8, {9, 9, 9});
  struct Case {
    const char* what;
    std::vector<std::pair<std::shared_ptr<Texture>, BlendFunc>> sprites;
    int calls;
  } cases[] = {
      {"one texture", {{a, {}}, {a, {}}, {a, {}}, {a, {}}}, 1},
      {"two textures in runs", {{a, {}}, {a, {}}, {b, {}}, {b, {}}}, 2},
      {"textures taking turns", {{a, {}}, {b, {}}, {a, {}}, {b, {}}}, 4},
      {"a blend function between", {{a, {}}, {a, BlendFunc::additive()}, {a, {}}}, 3},
  };
  // Only neighbours in drawing order can share a call. Textures a, b, a, b therefore need 4, and
  // in the blend case the third sprite matches the first but still needs a call of its own, making
  // 3.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = Scene::create();
    for (const auto& [tex, blend] : c.sprites) {
      auto sp = Sprite::createWithTexture(tex);
      sp->setBlendFunc(blend);
      s->addChild(sp);
    }
    EXPECT_EQ(drawCallsOf(*s), c.calls);
  }
}

// Tinted and untinted quads, on the pixel grid and off it, draw with different programs and
// filters when alone; together they share one draw call, and each still shows as it should.
TEST_F(RendererTest, TintAndPlacementNeverSplitADrawCall) {
  auto white = solid(8, 8, {255, 255, 255});
  auto s = Scene::create();
  // A sprite 8 wide centred at x = 20 covers 16 to 24, whole pixels; centred at 60.5 it covers
  // 56.5 to 64.5 and falls between them.
  auto place = [&](Vec2 at, bool tint) {
    auto sp = Sprite::createWithTexture(white);
    sp->setPosition(at);
    if (tint) sp->setColor({255, 0, 0});
    s->addChild(sp);
  };
  place({20, 20}, false);
  // The tinted quad sits between plain ones, so a renderer that changed program for it would need
  // more than one call.
  place({40, 20}, true);
  place({60.5f, 20}, false);
  place({80, 20}, false);
  EXPECT_EQ(drawCallsOf(*s), 1);
  runScene(s);
  auto img = shoot();
  EXPECT_TRUE(near(pixelAtPoint(*img, {40, 20}), {255, 0, 0})) << "the tinted one is red";
  EXPECT_TRUE(near(pixelAtPoint(*img, {80, 20}), {255, 255, 255})) << "the others are white";
}

// A pack picture decodes on a decoding thread and goes up before the next frame drawn.
TEST_F(RendererTest, TexturesUploadOnceArrivedKeepNoDecodedCopyAndGoWhenTheCachePurgesThem) {
  auto tex = TextureCache::getInstance()->addImage("DummyBrush.png");
  ASSERT_FALSE(tex->isPlaceholder());
  TextureCache::getInstance()->uploadArrived();
  EXPECT_NE(tex->glName, 0u);
  EXPECT_FALSE(tex->hasCpuImage()) << "the file can give the pixels again";
  // Four bytes a texel are still counted although the decoded copy is gone, so the figure does not
  // depend on that copy.
  EXPECT_EQ(tex->bytes(), static_cast<size_t>(tex->width() * tex->height() * 4));
  auto s = Scene::create();
  s->addChild(Sprite::createWithTexture(tex));
  drawCallsOf(*s);
  // The name is copied because the texture object is let go before the last check.
  GLuint name = tex->glName;
  ASSERT_NE(name, 0u);
  EXPECT_TRUE(glIsTexture(name));
  // The scene's sprite shares the texture, so both the scene and the local pointer must go before
  // the cache can find it unused.
  s.reset();
  tex.reset();
  TextureCache::getInstance()->removeUnusedTextures();
  EXPECT_FALSE(glIsTexture(name));
}

// Pictures that have arrived go up a budget of time at a time, at least one a frame; one drawn
// before its turn goes up as it is drawn.
TEST_F(RendererTest, ArrivedPicturesGoUpABudgetAtATime) {
  auto* cache = TextureCache::getInstance();
  std::vector<std::shared_ptr<Texture>> pictures;
  for (const char* name : {"Home.png", "LS_back.png", "LS_next.png", "MS_play.png"}) {
    pictures.push_back(cache->addImage(name));
    // Asking for the image makes the picture count as arrived without sending it to GL, as the
    // zero below confirms.
    pictures.back()->image();  // arrived
  }
  auto uploaded = [&] {
    int n = 0;
    for (const auto& p : pictures) n += p->glName != 0;
    return n;
  };
  EXPECT_EQ(uploaded(), 0);
  // Even with no time to spend, a call sends one picture, so a queue can never stall.
  cache->uploadArrived(std::chrono::microseconds(0));
  EXPECT_EQ(uploaded(), 1);
  cache->uploadArrived(std::chrono::microseconds(0));
  EXPECT_EQ(uploaded(), 2);
  auto s = Scene::create();
  // This is the last picture asked for, and two calls have sent only two, so drawing it tests the
  // upload out of turn.
  s->addChild(Sprite::createWithTexture(pictures[3]));
  drawCallsOf(*s);
  EXPECT_EQ(uploaded(), 3);
  cache->uploadArrived(std::chrono::hours(1));
  EXPECT_EQ(uploaded(), 4);
  for (const auto& p : pictures) EXPECT_FALSE(p->hasCpuImage());
}

TEST_F(RendererTest, ARenderTextureDrawsAVisitedNodeWithItsOwnTransformOnly) {
  auto rt = RenderTexture::create(128, 96);
  auto parent = Node::create();
  // If this offset were applied, the picture would land at 60, 100, above the 96 rows of the
  // texture, and the green check would fail.
  parent->setPosition({40, 30});  // not applied inside the texture
  auto pic = Sprite::createWithTexture(solid(16, 16, {0, 200, 0}));
  pic->setPosition({20, 70});
  parent->addChild(pic);
  // Half-transparent red would be about 128 in red if read back premultiplied; the 255 expected
  // below shows that readPixels divides alpha out again. Alpha itself is 127.5 before rounding,
  // hence the tolerance of 1.
  rt->beginWithClear(1, 0, 0, 0.5f);
  rt->visitNode(*pic);
  rt->end();
  auto img = rt->readPixels();
  ASSERT_TRUE(img);
  ASSERT_EQ(img->width, 128);
  const uint8_t* green = img->pixel(20, 96 - 70);  // rows from the top
  EXPECT_EQ(green[1], 200);
  EXPECT_EQ(green[3], 255);
  const uint8_t* clear = img->pixel(100, 10);
  EXPECT_EQ(clear[0], 255) << "straight, not premultiplied";
  EXPECT_NEAR(clear[3], 128, 1);
  EXPECT_EQ(rt->visitCount(), 1u);

  // Clearing works outside begin and end too, and it covers the spot that was green.
  rt->clear(0, 0, 1, 1);
  EXPECT_EQ(rt->readPixels()->pixel(20, 26)[2], 255);
}

TEST_F(RendererTest, ARenderTextureShowsUprightAtItsPosition) {
  auto s = Scene::create();
  auto rt = RenderTexture::create(128, 96);
  // The texture is as large as the frame and centred on it, so a point inside it has the same
  // coordinates on screen.
  rt->setPosition({64, 48});
  s->addChild(rt);
  auto pic = Sprite::createWithTexture(quarters(40, 40));
  // The picture covers x 20 to 60 and y 40 to 80, so 30, 70 is in its top left quarter and 50, 50
  // in its bottom right. A texture shown upside down would swap them for the blue and green
  // quarters.
  pic->setPosition({40, 60});
  rt->begin();
  rt->visitNode(*pic);
  rt->end();
  runScene(s);
  auto img = shoot();
  EXPECT_TRUE(near(pixelAtPoint(*img, {30, 70}), {255, 0, 0}));  // top left stays top left
  EXPECT_TRUE(near(pixelAtPoint(*img, {50, 50}), {255, 220, 0}));
}

TEST_F(RendererTest, ADiscardedRenderTextureHoldsNothingUntilDrawnIntoAgain) {
  auto s = Scene::create();
  auto rt = RenderTexture::create(128, 96);
  rt->setPosition({64, 48});
  s->addChild(rt);
  auto pic = Sprite::createWithTexture(solid(16, 16, {0, 200, 0}));
  pic->setPosition({20, 70});
  rt->beginWithClear(1, 0, 0, 1);
  rt->visitNode(*pic);
  // No end comes before this, and the begin further down must still work.
  rt->discard();
  EXPECT_EQ(rt->getTexture()->glName, 0u) << "its storage is given back";
  EXPECT_EQ(rt->readPixels(), nullptr);
  runScene(s);
  EXPECT_TRUE(near(pixelAtPoint(*shoot(), {100, 10}), {0, 0, 0})) << "it shows nothing";

  // The picture is drawn at a new place and begun without a clear, so the old place can show
  // whether earlier content came back.
  pic->setPosition({100, 10});
  rt->begin();
  rt->visitNode(*pic);
  rt->end();
  auto img = rt->readPixels();
  ASSERT_TRUE(img);
  EXPECT_EQ(img->pixel(100, 96 - 10)[1], 200);
  EXPECT_EQ(img->pixel(20, 96 - 70)[3], 0) << "made again empty, not with what it held";
}

TEST_F(RendererTest, ABlackMaskShowsTheSameFromAlphaOnlyStorage) {
  // A black mask whose alpha runs across it, scaled up so that filtering shows; the second
  // copy has one red texel in a far corner, which keeps it in RGBA storage.
  auto mask = [](bool red) {
    // Colour stays zero and only alpha varies, from 0 at the top left. The cast wraps past 255 in
    // the last two columns, where 31 * 8 + 8 becomes 0; both copies share this.
    auto img = std::make_shared<Image>();
    img->width = 32;
    img->height = 24;
    img->rgba.assign(32 * 24 * 4, 0);
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 32; ++x) img->pixel(x, y)[3] = static_cast<uint8_t>(x * 8 + y);
    if (red) img->pixel(31, 23)[0] = img->pixel(31, 23)[3] = 255;
    return std::make_shared<Texture>(img, red ? "rgba mask" : "mask");
  };
  auto shot = [this](std::shared_ptr<Texture> m) {
    auto s = Scene::create();
    auto back = Sprite::createWithTexture(solid(128, 96, {40, 120, 200}));
    back->setPosition({64, 48});
    s->addChild(back);
    auto pic = Sprite::createWithTexture(std::move(m));
    pic->setPosition({64, 48});
    // At 3.7 times its size the mask spans x from 4.8 to 123.2, and its last column starts near
    // 119.5. Stopping the comparison at 100 keeps filtering around the red texel out of it.
    pic->setScale(3.7f);
    s->addChild(pic);
    runScene(s);
    return shoot();
  };
  auto alphaOnly = shot(mask(false)), rgba = shot(mask(true));
  int differ = 0;
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 100; ++x)  // clear of the red texel at the right
      for (int c = 0; c < 4; ++c) differ += alphaOnly->pixel(x, y)[c] != rgba->pixel(x, y)[c];
  EXPECT_EQ(differ, 0);
  EXPECT_TRUE(near(pixelAt(*alphaOnly, 4, 48), {40, 120, 200}, 30)) << "where it is clear";
}

TEST_F(RendererTest, AFrameAnimationShowsItsFramesInTurn) {
  Rgb colours[] = {{255, 0, 0}, {0, 0, 255}};
  for (int i = 0; i < 2; ++i) {
    // Filling with 255 first leaves alpha opaque, as the loop writes only the three colour bytes.
    std::vector<uint8_t> px(16 * 16 * 4, 255);
    for (size_t k = 0; k < px.size(); k += 4) {
      px[k] = static_cast<uint8_t>(colours[i].r);
      px[k + 1] = static_cast<uint8_t>(colours[i].g);
      px[k + 2] = static_cast<uint8_t>(colours[i].b);
    }
    writePngFile(tempDir + "/frame" + std::to_string(i) + ".png", 16, 16, px.data(), nullptr);
  }
  // The sprite and the animation name their files without a folder, so the path must be added
  // before either is created.
  FileUtils::getInstance()->addSearchPath(tempDir);
  auto s = Scene::create();
  auto sp = Sprite::create("frame0.png");
  sp->setPosition({64, 48});
  s->addChild(sp);
  sp->runAction(RepeatForever::create(
      Animate::create(Animation::createWithFiles({"frame0.png", "frame1.png"}, 0.25f))));
  runScene(s);
  struct Step {
    int frames;
    Rgb want;
  } steps[] = {{5, colours[0]}, {15, colours[1]}, {15, colours[0]}};
  // At sixty frames a second 15 frames last 0.25 s, one picture's time. Starting 5 frames in, each
  // sample falls a third of the way into a picture, clear of the changeovers, and the third one
  // shows the loop starting again.
  for (const auto& st : steps) {
    frames(st.frames);
    Rgb got = pixelAtPoint(*shoot(), {64, 48});
    EXPECT_TRUE(near(got, st.want)) << describe(got);
  }
}

TEST(RenderTextureWithoutRenderer, CallsOnlyCount) {
  // The rest means something only without a renderer: visits are counted and sizes kept, but there
  // are no pixels to read.
  ASSERT_EQ(Renderer::current(), nullptr);
  auto rt = RenderTexture::create(64, 64);
  auto n = Sprite::create();
  rt->begin();
  for (int i = 0; i < 3; ++i) rt->visitNode(*n);
  rt->end();
  rt->renderAtOnce();
  rt->clear(0, 0, 0, 0);
  EXPECT_EQ(rt->visitCount(), 3u);
  EXPECT_EQ(rt->readPixels(), nullptr);
  EXPECT_EQ(rt->getContentSize(), Size(64, 64));
  EXPECT_EQ(rt->getSprite()->getContentSize(), Size(64, 64));
}

}  // namespace
