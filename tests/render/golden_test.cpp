// Golden screenshots of small scenes, drawn headless, each with a few pixels checked by hand
// as well: sprite transforms, z-orders, an erasing brush in a render texture, bar timers,
// a label, a particle burst, a layer squeezed along y; and the fade through black.
#include <zlib.h>

#include <functional>
#include <string>

#include "engine/core/transition.h"
#include "engine/io/file_utils.h"
#include "engine/io/image_decoder.h"
#include "engine/scene/label.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/skeleton_animation.h"
#include "engine/scene/sprite.h"
#include "render_support.h"

using namespace engine;
using namespace render_testing;

namespace {
// Builds small scenes, renders them at 192 by 144 and compares each shot with a stored picture and
// a few expected colours. A row of kScenes ties a name to a build function and its checks;
// GoldenTest lets that function fill a grey layer, runs the scene, steps the extra frames the
// function asked for and takes the shot. Positions count y upwards. Two more tests follow a scene
// over time: a particle burst until it is removed, and a fade at four moments.
constexpr int kW = 192, kH = 144;
constexpr Rgb kBg{64, 64, 64}, kRed{255, 0, 0}, kGreen{0, 200, 0}, kBlue{0, 0, 255},
    kYellow{255, 220, 0};

// The quarters are red at the top left, green at the top right, blue at the bottom left and yellow
// at the bottom right, so one pixel tells how a picture was flipped or turned.
std::shared_ptr<Sprite> picture(Node& parent, Vec2 at, int w = 32, int h = 24) {
  auto s = Sprite::createWithTexture(quarters(w, h));
  s->setPosition(at);
  parent.addChild(s);
  return s;
}

std::shared_ptr<Sprite> block(Node& parent, Vec2 at, Rgb c, int z = 0) {
  auto s = Sprite::createWithTexture(solid(40, 40, c));
  s->setPosition(at);
  parent.addChild(s, z);
  return s;
}

struct Check {
  Vec2 at;
  Rgb want;
  const char* what;
};

struct GoldenScene {
  const char* name;
  // Builds the scene on a grey layer; returns how many more frames to step before the shot.
  std::function<int(Layer& layer, RenderTest& t)> build;
  std::vector<Check> checks;
};

int spriteTransforms(Layer& l, RenderTest&) {
  picture(l, {28, 108});
  picture(l, {84, 108})->setScale(1.5f);
  picture(l, {150, 108})->setRotation(30);
  picture(l, {28, 40})->setFlippedX(true);
  picture(l, {84, 40})->setOpacity(128);
  picture(l, {150, 40})->setFlippedY(true);
  return 0;
}

int zOrders(Layer& l, RenderTest&) {
  auto parent = block(l, {50, 72}, kRed);
  // A child's position counts from its parent's bottom left corner. The parent covers x 30 to 70
  // and y 52 to 92, so this child's centre lands on (62, 84), where parent and child overlap and
  // the check looks.
  block(*parent, {32, 32}, kBlue, -1);  // under its parent
  block(*parent, {8, 8}, kGreen, 1);    // over it
  auto holder = Node::create();
  l.addChild(holder);
  // The holder comes before the cyan block among the layer's children, so in plain tree order cyan
  // would cover yellow where they overlap, as at (134, 76). The global z lifts yellow above it.
  block(*holder, {130, 72}, kYellow)->setGlobalZOrder(1);  // over the later sibling
  block(l, {142, 84}, {0, 200, 200});
  return 0;
}

int eraseInRenderTexture(Layer& l, RenderTest& t) {
  auto pic = picture(l, {96, 72}, 96, 72);
  auto rt = RenderTexture::create(kW, kH);
  // Centred on the view and as large as it, the texture has the same coordinates as the layer, so
  // the picture's copy lands exactly where the picture stood.
  rt->setPosition({kW / 2.f, kH / 2.f});
  l.addChild(rt, 1);
  rt->beginWithClear(0, 0, 0, 0);
  rt->visitNode(*pic);
  rt->end();
  // The original must go, or it would show through the erased stroke and the checks for grey would
  // fail.
  pic->setVisible(false);
  // One stamp per point of the path, as a painting tool lays them.
  auto brush = solid(8, 8, {255, 255, 255});
  Vec2 from{60, 50}, to{130, 95};
  // The path is about 83.2 long (70 across, 45 up), so the loop lays 84 stamps about one unit
  // apart. The brush is 8 wide, so they overlap without gaps.
  float d = from.distance(to);
  // Draws still waiting from the copy above are sent before the counter is reset, so that they
  // don't count towards the stroke.
  t.renderer().flush();
  t.renderer().resetDrawCalls();
  rt->begin();
  for (int i = 0; i < d; ++i) {
    auto stamp = Sprite::createWithTexture(brush);
    // The source adds nothing and the target is multiplied by one minus the brush's alpha: an
    // opaque brush leaves 0, which is full transparency, whatever the brush's colour.
    stamp->setBlendFunc({kZero, kOneMinusSrcAlpha});
    stamp->setPosition(from + (to - from) * (static_cast<float>(i) / d));
    rt->visitNode(*stamp);
  }
  rt->end();
  // Carries out the stroke now, so that the count read next includes it.
  rt->renderAtOnce();
  EXPECT_EQ(t.renderer().drawCalls(), 1) << "the whole stroke in one draw call";
  return 0;
}

int barTimers(Layer& l, RenderTest&) {
  struct Bar {
    Vec2 at, mid, rate;
  } bars[] = {
      {{32, 72}, {0, 0.5f}, {1, 0}}, {{96, 72}, {1, 0.5f}, {1, 0}}, {{160, 72}, {0.5f, 0}, {0, 1}}};
  // The midpoint is the end that stays put and the rate says along which axis the bar shrinks. The
  // first bar covers x 8 to 56; at 50 percent with midpoint x 0 it keeps 8 to 32, so (14, 80) is
  // red and (50, 80) is background.
  for (const auto& b : bars) {
    auto p = ProgressTimer::create(Sprite::createWithTexture(quarters(48, 36)));
    p->setType(ProgressTimer::Type::Bar);
    p->setMidpoint(b.mid);
    p->setBarChangeRate(b.rate);
    p->setPercentage(50);
    p->setPosition(b.at);
    l.addChild(p);
  }
  return 0;
}

int label(Layer& l, RenderTest&) {
  auto text = Label::createWithSystemFont("Pretend 68", "Arial", 28);
  text->setPosition({kW / 2.f, kH / 2.f});
  text->setColor({255, 240, 120});
  l.addChild(text);
  return 0;
}

std::string base64(const std::vector<uint8_t>& in) {
  const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < in.size(); i += 3) {
    size_t n = std::min<size_t>(3, in.size() - i);
    uint32_t v = static_cast<uint32_t>(in[i]) << 16;
    if (n > 1) v |= static_cast<uint32_t>(in[i + 1]) << 8;
    if (n > 2) v |= in[i + 2];
    // A group of n bytes gives n + 1 digits and is filled up with equals signs. The single byte
    // 0x4D gives the six-bit values 19 and 16, so the group reads TQ==.
    for (size_t k = 0; k < 4; ++k) out += k <= n ? digits[(v >> (18 - 6 * k)) & 63] : '=';
  }
  return out;
}

std::vector<uint8_t> gzip(const std::string& bytes) {
  z_stream zs{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own.
  deflateInit2(&zs, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  // The output must hold the whole result, as deflate is called once with Z_FINISH. The extra 64
  // bytes leave room for the gzip wrapping, which is larger than zlib's.
  std::vector<uint8_t> out(compressBound(bytes.size()) + 64);
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  zs.avail_in = static_cast<uInt>(bytes.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

int particleBurst(Layer& l, RenderTest& t) {
  // An 8 x 8 dot, embedded as editors write it: a PNG, gzipped, in base64.
  std::vector<uint8_t> dot(8 * 8 * 4, 255);
  std::string png = t.tempDir + "/dot.png";
  writePngFile(png, 8, 8, dot.data(), nullptr);
  std::string plist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><real>120</real><key>particleLifespan</key><real>0.6</real>
<key>duration</key><real>0.15</real><key>emitterType</key><real>0</real>
<key>angle</key><real>90</real><key>angleVariance</key><real>180</real>
<key>speed</key><real>120</real><key>speedVariance</key><real>20</real>
<key>gravityy</key><real>-100</real>
<key>startParticleSize</key><real>10</real><key>finishParticleSize</key><real>4</real>
<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.8</real>
<key>startColorBlue</key><real>0.2</real><key>startColorAlpha</key><real>1</real>
<key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>0.2</real>
<key>finishColorBlue</key><real>0.2</real><key>finishColorAlpha</key><real>0.5</real>
<key>blendFuncSource</key><real>770</real><key>blendFuncDestination</key><real>771</real>
<key>textureImageData</key><string>)" +
                      base64(gzip(testing_support::readFile(png))) + R"(</string>
</dict></plist>)";
  testing_support::writeFile(t.tempDir + "/burst.plist", plist);
  // The definition is created by its bare name, so its folder has to be on the search path before
  // that.
  FileUtils::getInstance()->addSearchPath(t.tempDir);
  auto p = ParticleSystem::create("burst.plist");
  p->setPosition({kW / 2.f, kH / 2.f});
  p->setAutoRemoveOnFinish(true);
  // The tag lets the removal test below find the system again through the layer.
  l.addChild(p, 0, 7);
  // By then the 0.15 s of emission are over and no particle has reached its life of 0.6 s, so the
  // shot shows the whole burst.
  return 14;  // 0.25 s in
}

int squeezedLayer(Layer& l, RenderTest&) {
  auto inner = Layer::create();
  inner->addChild(LayerColor::create({200, 100, 50, 255}));
  picture(*inner, {kW / 2.f, kH / 2.f}, 64, 64);
  // The scaling works about the layer's centre: 144 high becomes 115.2, from y 14.4 to 129.6. That
  // leaves grey at 4 and 140 and puts the layer's colour at 18.
  inner->setScaleY(0.8f);
  l.addChild(inner);
  return 0;
}

// The sample skeleton, a third of its size, standing in the middle; `at` seconds into its wave.
std::function<int(Layer&, RenderTest&)> waving(float at) {
  // The time is captured by value because the function outlives this call. The table below is
  // filled before any test runs; the skeleton's files are read only when a test calls the
  // function.
  return [at](Layer& l, RenderTest&) {
    FileUtils::getInstance()->setDefaultResourceRoot(std::string(PS_SOURCE_DIR) + "/assets/DATA");
    auto doctor = SkeletonAnimation::createWithFile("Skeleton_Doctor.json");
    doctor->setScale(0.4f);
    doctor->setPosition({kW / 2.f - 10, 10});
    l.addChild(doctor);
    doctor->setAnimation(0, "wave", true);
    doctor->advance(at);
    return 0;
  };
}

// The name is used for the test as well as for the golden picture, so it must be unique. A blended
// colour is worked out by hand: red at opacity 128 over grey 64 gives about 255 x 0.5 + 64 x 0.5 =
// 159 in red and 32 in green and blue.
const GoldenScene kScenes[] = {
    {"sprite_transforms",
     spriteTransforms,
     {{{20, 114}, kRed, "plain: top left is red"},
      {{64, 123}, kRed, "scaled 1.5: reaches further out"},
      {{146, 117}, kRed, "turned 30 degrees clockwise: red quarter"},
      {{162, 108}, kGreen, "turned 30 degrees clockwise: green quarter"},
      {{20, 46}, kGreen, "flipped along x: top left shows green"},
      {{142, 46}, kBlue, "flipped along y: top left shows blue"},
      {{76, 46}, {159, 32, 32}, "half opacity over grey"}}},
    {"z_orders",
     zOrders,
     {{{62, 84}, kRed, "parent over a child of negative z"},
      {{38, 60}, kGreen, "child of positive z over its parent"},
      {{134, 76}, kYellow, "global z 1 over a later sibling"}}},
    {"render_texture_erase",
     eraseInRenderTexture,
     {{{60, 50}, kBg, "erased at the stroke's start"},
      {{95, 72}, kBg, "erased along the stroke"},
      {{127, 93}, kBg, "erased near its end"},
      {{60, 95}, kRed, "the copy stands where the picture stood"},
      {{135, 50}, kYellow, "untouched corner"}}},
    {"bar_timers",
     barTimers,
     {{{14, 80}, kRed, "midpoint (0, 0.5): the left half stays"},
      {{50, 80}, kBg, "midpoint (0, 0.5): the right half is gone"},
      {{114, 80}, kGreen, "midpoint (1, 0.5): the right half stays"},
      {{78, 80}, kBg, "midpoint (1, 0.5): the left half is gone"},
      {{150, 62}, kBlue, "midpoint (0.5, 0): the bottom half stays"},
      {{150, 82}, kBg, "midpoint (0.5, 0): the top half is gone"}}},
    {"label", label, {{{8, 72}, kBg, "nothing left of the text"}}},
    {"particle_burst", particleBurst, {{{8, 8}, kBg, "nothing in the corner"}}},
    {"skeleton_arm_up",
     waving(0),
     {{{8, 8}, kBg, "nothing in the corner"},
      {{112, 112}, {255, 255, 255}, "the raised arm's sleeve, straight up"}}},
    {"skeleton_arm_out",
     waving(0.3f),
     {{{112, 112}, kBg, "the arm is no longer straight up"},
      {{131, 103}, {255, 255, 255}, "the sleeve turned 35 degrees outwards"}}},
    {"layer_scaled_y",
     squeezedLayer,
     {{{96, 4}, kBg, "below the squeezed layer: the grey behind"},
      {{96, 140}, kBg, "above it: the grey behind"},
      {{96, 18}, {200, 100, 50}, "its colour starts at a tenth of the height"},
      {{80, 90}, kRed, "the picture's top left, squeezed about the centre"}}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GoldenScene. Without it a failing case would print the struct's raw bytes.
void PrintTo(const GoldenScene& g, std::ostream* os) {
  *os << g.name;
}

// RenderTest already is a GoogleTest fixture, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class GoldenTest : public RenderTest, public ::testing::WithParamInterface<GoldenScene> {};

TEST_P(GoldenTest, LooksAsItShould) {
  const GoldenScene& g = GetParam();
  open(kW, kH);
  auto scene = Scene::create();
  auto layer = LayerColor::create({kBg.r, kBg.g, kBg.b, 255});
  scene->addChild(layer);
  int more = g.build(*layer, *this);
  runScene(scene);
  frames(more);
  auto img = shoot();
  for (const auto& c : g.checks) {
    Rgb got = pixelAtPoint(*img, c.at);
    // Each pixel is checked with EXPECT, so a wrong colour doesn't keep the other checks or the
    // golden comparison from running.
    EXPECT_TRUE(near(got, c.want, 8))
        << c.what << ": " << describe(got) << ", want " << describe(c.want);
  }
  EXPECT_TRUE(matchesGolden(*img, g.name));
}

INSTANTIATE_TEST_SUITE_P(Scenes, GoldenTest, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.name); });

// The burst of the golden scene ends and takes itself out of the scene.
TEST_F(RenderTest, AParticleBurstRemovesItselfWhenDone) {
  open(kW, kH);
  auto scene = Scene::create();
  auto layer = Layer::create();
  scene->addChild(layer);
  particleBurst(*layer, *this);
  runScene(scene);
  // The layer owns the system, so this plain pointer may dangle once the system has removed
  // itself. The last check therefore asks the layer by tag and leaves the pointer alone.
  auto* p = dynamic_cast<ParticleSystem*>(layer->getChildByTag(7));
  ASSERT_NE(p, nullptr);
  // Ten frames at 60 a second are 0.167 s, just past the 0.15 s of emission: no longer active, but
  // with live particles.
  frames(10);
  EXPECT_GT(p->getParticleCount(), 0u);
  EXPECT_FALSE(p->isActive());
  frames(30);  // 0.68 s: the last particles, born at 0.15 s, still live
  EXPECT_EQ(layer->getChildByTag(7), p);
  frames(8);  // 0.82 s: all have died
  EXPECT_EQ(layer->getChildByTag(7), nullptr);
}

// Out in d/2, through black, in in d/2.
TEST_F(RenderTest, TheFadeTransitionGoesThroughBlack) {
  open(64, 64);
  auto coloured = [](Color4B c) {
    auto s = Scene::create();
    s->addChild(LayerColor::create(c));
    return s;
  };
  runScene(coloured({255, 0, 0, 255}));
  Director::getInstance()->replaceScene(TransitionFade::create(1.0f, coloured({0, 0, 255, 255})));
  // Each half of the fade lasts about 30 frames, so the shots after 16, 31, 46 and 66 frames fall
  // halfway out, at black, halfway in and after the end. One frame changes a channel by about 255
  // / 30 = 8.5, which the tolerance of 10 covers.
  struct Step {
    int frames;
    Rgb want;
  } steps[] = {{16, {128, 0, 0}}, {15, {0, 0, 0}}, {15, {0, 0, 128}}, {20, {0, 0, 255}}};
  int at = 0;
  for (const auto& s : steps) {
    frames(s.frames);
    at += s.frames;
    Rgb got = pixelAt(*shoot(), 32, 32);
    EXPECT_TRUE(near(got, s.want, 10)) << "frame " << at << ": " << describe(got);
  }
}

}  // namespace
