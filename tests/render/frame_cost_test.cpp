// What a frame costs the renderer: which pictures are found opaque when decoded, the pixels it
// blends and writes opaquely (what a full-screen opaque picture hides and what an empty render
// texture holds cost nothing), and a bottom part of the frame that stays the same being copied
// from a kept texture with the very pixels it would have drawn; a picture framed in
// transparency keeps and draws only where it shows, with the pixels the whole picture gives;
// a picture out of sight for five seconds gives its GPU storage back and shows the same again.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/io/file_utils.h"
#include "engine/io/image_decoder.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"
#include "render_support.h"

using namespace engine;
using namespace render_testing;

namespace {
constexpr int kW = 128, kH = 96;
constexpr double kFrame = kW * kH;

class FrameCostTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    open(kW, kH);
  }
  // Draws one frame of the running scene; the pixels it blended and wrote opaquely.
  GLRenderer::PixelCounts drawFrame() {
    gl->drawFrame();
    return renderer().pixelCounts();
  }
  std::shared_ptr<Sprite> add(Scene& s, std::shared_ptr<Texture> tex, Vec2 at) {
    auto sp = Sprite::createWithTexture(std::move(tex));
    sp->setPosition(at);
    s.addChild(sp);
    return sp;
  }
};

TEST_F(FrameCostTest, BackgroundsDecodeOpaqueAndOneTransparentPixelIsEnoughToBlend) {
  for (const char* name : {"MS_bg.png", "LS_bg.png", "Ph1_bg.png"}) {
    auto tex = TextureCache::getInstance()->addImage(name);
    ASSERT_FALSE(tex->isPlaceholder()) << name;
    EXPECT_TRUE(tex->isOpaque()) << name;
  }
  std::vector<uint8_t> px(8 * 8 * 4, 255);
  ASSERT_TRUE(writePngFile(tempDir + "/full.png", 8, 8, px.data(), nullptr));
  px[(3 * 8 + 5) * 4 + 3] = 0;
  ASSERT_TRUE(writePngFile(tempDir + "/one_hole.png", 8, 8, px.data(), nullptr));
  FileUtils::getInstance()->addSearchPath(tempDir);
  EXPECT_TRUE(TextureCache::getInstance()->addImage("full.png")->isOpaque());
  EXPECT_FALSE(TextureCache::getInstance()->addImage("one_hole.png")->isOpaque());
  EXPECT_FALSE(TextureCache::getInstance()->addImage("Indication.png")->isOpaque());
}

TEST_F(FrameCostTest, PixelsAreCountedAsBlendedOrOpaque) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> build;
    double blended, opaque;
  } cases[] = {
      {"an opaque picture",
       [&](Scene& s) {
         add(s, solid(40, 40, {9, 9, 9}), {64, 48});
       },
       0, 1600},
      {"a see-through picture",
       [&](Scene& s) {
         add(s, solid(40, 40, {9, 9, 9}, 128), {64, 48});
       },
       1600, 0},
      {"an opaque picture faded",
       [&](Scene& s) {
         add(s, solid(40, 40, {9, 9, 9}), {64, 48})->setOpacity(128);
       },
       1600, 0},
      {"half off the frame",
       [&](Scene& s) {
         add(s, solid(40, 40, {9, 9, 9}), {0, 48});
       },
       0, 800},
      {"under an opaque full-frame picture",
       [&](Scene& s) {
         add(s, solid(40, 40, {9, 9, 9}, 128), {64, 48});
         add(s, solid(kW, kH, {1, 2, 3}), {kW / 2.f, kH / 2.f});
       },
       0, kFrame},
      {"over it",
       [&](Scene& s) {
         add(s, solid(kW, kH, {1, 2, 3}), {kW / 2.f, kH / 2.f});
         add(s, solid(40, 40, {9, 9, 9}, 128), {64, 48});
       },
       1600, kFrame},
      {"an empty render texture",
       [&](Scene& s) {
         auto rt = RenderTexture::create(kW, kH);
         rt->setPosition({kW / 2.f, kH / 2.f});
         s.addChild(rt);
         rt->clear(0, 0, 0, 0);
       },
       0, 0},
      {"a render texture with a little drawn into it",
       [&](Scene& s) {
         auto rt = RenderTexture::create(kW, kH);
         rt->setPosition({kW / 2.f, kH / 2.f});
         s.addChild(rt);
         auto pic = Sprite::createWithTexture(solid(16, 16, {0, 200, 0}));
         pic->setPosition({30, 30});
         rt->beginWithClear(0, 0, 0, 0);
         rt->visitNode(*pic);
         rt->end();
       },
       20 * 20, 0},  // what was drawn and a margin of two pixels
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = Scene::create();
    c.build(*s);
    runScene(s);
    auto px = drawFrame();
    EXPECT_NEAR(px.blended, c.blended, 1);
    EXPECT_NEAR(px.opaque, c.opaque, 1);
  }
}

TEST_F(FrameCostTest, APartThatStaysTheSameIsCopiedWithTheSamePixels) {
  auto s = Scene::create();
  // A picture whose halves differ, so a copy upside down or shifted would show.
  add(*s, quarters(kW, kH), {kW / 2.f, kH / 2.f});
  for (const Rgb& c : {Rgb{200, 0, 0}, Rgb{0, 0, 200}})
    add(*s, solid(kW, kH, c, 100), {kW / 2.f, kH / 2.f});
  auto moving = add(*s, quarters(16, 16), {20, 20});
  runScene(s);
  // The first two frames draw everything; the second keeps the three pictures that stayed.
  std::vector<GLRenderer::PixelCounts> counts;
  for (int i = 0; i < 4; ++i) {
    moving->setPosition({20.f + 10 * i, 20});
    counts.push_back(drawFrame());
  }
  EXPECT_NEAR(counts[0].blended, 2 * kFrame, 1);
  EXPECT_NEAR(counts[3].blended, 0, 1) << "the quarters are opaque";
  EXPECT_NEAR(counts[3].opaque, kFrame + 256, 1);
  auto kept = gl->readFrame();

  // The same frame from a renderer that has kept nothing.
  gl.reset();
  open(kW, kH);
  gl->drawFrame();
  auto fresh = gl->readFrame();
  EXPECT_NEAR(renderer().pixelCounts().blended, 2 * kFrame, 1);
  EXPECT_EQ(kept->rgba, fresh->rgba);

  // A change under the kept part draws it again.
  s->getChildren()[1]->setVisible(false);
  EXPECT_NEAR(drawFrame().blended, kFrame, 1);
}

TEST_F(FrameCostTest, AKeptPartThatGrowsDrawsOnlyWhatItGainedWithTheSamePixels) {
  auto s = Scene::create();
  add(*s, quarters(kW, kH), {kW / 2.f, kH / 2.f});
  const Rgb colours[3] = {{200, 0, 0}, {0, 0, 200}, {0, 150, 0}};
  std::shared_ptr<Sprite> layers[3];
  for (int i = 0; i < 3; ++i)
    layers[i] = add(*s, solid(kW, kH, colours[i], 90), {kW / 2.f, kH / 2.f});
  runScene(s);
  // The top layer fades for three frames, then stays: the kept part first holds the two
  // layers under it, then grows by the top one.
  std::vector<double> blended;
  for (int i = 0; i < 5; ++i) {
    layers[2]->setOpacity(static_cast<uint8_t>(100 + 40 * std::min(i, 2)));
    blended.push_back(drawFrame().blended / kFrame);
  }
  EXPECT_NEAR(blended[0], 3, 0.01);
  EXPECT_NEAR(blended[1], 3, 0.01) << "two layers kept, the fading one drawn";
  EXPECT_NEAR(blended[2], 1, 0.01);
  EXPECT_NEAR(blended[3], 1, 0.01) << "only the layer the kept part gains is drawn into it";
  EXPECT_NEAR(blended[4], 0, 0.01);
  auto kept = gl->readFrame();
  gl.reset();
  open(kW, kH);
  gl->drawFrame();
  EXPECT_EQ(kept->rgba, gl->readFrame()->rgba);
}

// A 40 x 30 picture that shows only in a patch of soft colour, the rest transparent.
std::vector<uint8_t> framedPicture() {
  std::vector<uint8_t> px(40 * 30 * 4, 0);
  for (int y = 8; y < 21; ++y)
    for (int x = 11; x < 27; ++x) {
      uint8_t* p = &px[static_cast<size_t>(y * 40 + x) * 4];
      p[0] = static_cast<uint8_t>(20 * (x - 10));
      p[1] = static_cast<uint8_t>(18 * (y - 7));
      p[2] = 90;
      p[3] = static_cast<uint8_t>(x == 11 || y == 20 ? 100 : 255);
    }
  return px;
}

TEST_F(FrameCostTest, APictureOutOfSightGivesUpItsStorageAndShowsTheSameWhenBack) {
  auto px = framedPicture();
  ASSERT_TRUE(writePngFile(tempDir + "/framed.png", 40, 30, px.data(), nullptr));
  FileUtils::getInstance()->addSearchPath(tempDir);
  auto fromFile = TextureCache::getInstance()->addImage("framed.png");
  auto made = solid(20, 20, {0, 90, 200}, 200);  // pixels given, not from a file
  auto s = Scene::create();
  auto a = add(*s, fromFile, {40, 40});
  auto b = add(*s, made, {90, 40});
  runScene(s);
  drawFrame();
  auto before = gl->readFrame();
  a->setVisible(false);
  b->setVisible(false);
  for (uint64_t i = 0; i < GLRenderer::kIdleFrames + 61; ++i) drawFrame();
  EXPECT_EQ(fromFile->bytes(), 0u) << "out of sight long enough: no storage";
  EXPECT_GT(made->bytes(), 0u) << "pixels that cannot be decoded again stay";
  a->setVisible(true);
  b->setVisible(true);
  drawFrame();
  EXPECT_GT(fromFile->bytes(), 0u);
  EXPECT_EQ(gl->readFrame()->rgba, before->rgba);
}

TEST_F(FrameCostTest, AFramedPictureKeepsAndDrawsOnlyWhereItShowsWithTheSamePixels) {
  auto px = framedPicture();
  ASSERT_TRUE(writePngFile(tempDir + "/framed.png", 40, 30, px.data(), nullptr));
  FileUtils::getInstance()->addSearchPath(tempDir);
  auto framed = TextureCache::getInstance()->addImage("framed.png");
  // The box where it shows, with one transparent pixel round it.
  PixelBox box = framed->content();
  EXPECT_EQ(box.x, 10);
  EXPECT_EQ(box.y, 7);
  EXPECT_EQ(box.w, 18);
  EXPECT_EQ(box.h, 15);
  // The same pixels kept whole, as every picture was before.
  auto image = std::make_shared<Image>(*framed->image());
  image->content = {};
  auto whole = std::make_shared<Texture>(image, "whole");
  EXPECT_LT(framed->bytes(), whole->bytes() / 4);

  struct Case {
    const char* what;
    std::function<void(Sprite&)> set;
  } cases[] = {
      {"as it is", [](Sprite&) {}},
      {"scaled and turned",
       [](Sprite& s) {
         s.setScale(1.7f);
         s.setRotation(30);
       }},
      {"flipped and squeezed",
       [](Sprite& s) {
         s.setFlippedX(true);
         s.setScaleY(0.6f);
       }},
      {"faded", [](Sprite& s) { s.setOpacity(90); }},
      {"added on", [](Sprite& s) { s.setBlendFunc(BlendFunc::additive()); }},
      {"multiplied, which darkens even under transparency",
       [](Sprite& s) {
         s.setBlendFunc({kDstColor, kZero});
       }},
      {"part of it",
       [](Sprite& s) {
         s.setTextureRect({8, 4, 14, 12});
       }},
      {"a part where nothing shows",
       [](Sprite& s) {
         s.setTextureRect({0, 0, 8, 6});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::shared_ptr<Image> frames[2];
    GLRenderer::PixelCounts counts[2];
    for (int i = 0; i < 2; ++i) {
      auto s = Scene::create();
      add(*s, solid(kW, kH, {200, 180, 160}), {kW / 2.f, kH / 2.f});
      c.set(*add(*s, i ? framed : whole, {60.3f, 47.6f}));
      runScene(s);
      counts[i] = drawFrame();
      frames[i] = gl->readFrame();
    }
    int most = 0;
    for (size_t k = 0; k < frames[0]->rgba.size(); ++k)
      most = std::max(most, std::abs(frames[0]->rgba[k] - frames[1]->rgba[k]));
    EXPECT_LE(most, 1) << "the framed picture draws what the whole one does";
    EXPECT_LE(counts[1].blended, counts[0].blended + 1);
  }
  // Drawn as it is, only the box is shaded.
  auto s = Scene::create();
  add(*s, framed, {64, 48});
  runScene(s);
  EXPECT_NEAR(drawFrame().blended, 18 * 15, 1);
}

}  // namespace
