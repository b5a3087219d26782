// Drawing costs, headless on the GL renderer: frames of 200, 2,000 and 20,000 sprites, a frame
// the size of the game's busiest scene, and a 1,000-stamp brush stroke into a render texture.
// The sprites move every frame, so that every frame is drawn afresh (a still frame would be
// copied whole from the part the renderer keeps); each benchmark runs a fixed number of frames,
// three times, and reports its draw calls. Real time includes the software rasteriser finishing
// the frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/io/file_utils.h"
#include "engine/log.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/layer.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"
#include "offscreen_gl.h"

using namespace engine;

namespace {

constexpr const char* kPictures[] = {"MS_play.png",        "Level.png",     "Indication.png",
                                     "Home.png",           "LS_back.png",   "LS_next.png",
                                     "HandIndication.png", "DummyBrush.png"};

// A fresh engine on a 768 x 1024 headless frame for the length of one benchmark.
struct Stage {
  std::unique_ptr<headless::OffscreenGL> gl;
  std::shared_ptr<Scene> scene = Scene::create();
  std::shared_ptr<Layer> layer = Layer::create();

  explicit Stage(benchmark::State& state) {
    setLogQuiet(true);
    Director::reset();
    FileUtils::getInstance()->setDefaultResourceRoot(PS_SOURCE_DIR "/assets/DATA");
    Director::getInstance()->setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
    std::string error;
    gl = headless::OffscreenGL::create(768, 1024, &error);
    if (!gl) state.SkipWithError(error.c_str());
    scene = Scene::create();
    layer = Layer::create();
    scene->addChild(layer);
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->stepLogic(1.0f / 60);
  }
  ~Stage() {
    Director::reset();
    TextureCache::reset();
    gl.reset();
  }
  std::shared_ptr<Sprite> add(const char* picture, float x, float y) {
    auto s = Sprite::create(picture);
    s->setPosition({x, y});
    layer->addChild(s);
    return s;
  }
  // Every moving sprite one step further (back and forth over 64 points), so that no two frames
  // in a row draw the same.
  void move(int frame) {
    const float dx = (frame / 32) % 2 ? -2.f : 2.f;
    for (auto& s : moving) s->setPosition(s->getPosition() + engine::Vec2{dx, 0});
  }
  std::vector<std::shared_ptr<Sprite>> moving;
  // One frame as the window would show it, waited for.
  void frame() {
    gl->drawFrame();
    gl->renderer().finish();
  }
  void report(benchmark::State& state) {
    gl->renderer().resetDrawCalls();
    frame();
    state.counters["draw_calls"] = gl->renderer().drawCalls();
  }
};

// Sprites in runs of one picture each, as a scene built picture by picture has them.
void BM_FrameOfSprites(benchmark::State& state) {
  Stage stage(state);
  auto n = static_cast<int>(state.range(0));
  constexpr int kKinds = 4;
  for (int i = 0; i < n; ++i)
    stage.moving.push_back(stage.add(kPictures[i * kKinds / n], static_cast<float>(i * 37 % 768),
                                     static_cast<float>(i * 91 % 1024)));
  int frame = 0;
  for (auto _ : state) {
    stage.move(frame++);
    stage.frame();
  }
  stage.move(frame);
  stage.report(state);
  state.counters["sprites"] = n;
}
BENCHMARK(BM_FrameOfSprites)
    ->Arg(200)
    ->Arg(2000)
    ->Iterations(120)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameOfSprites)
    ->Arg(20000)
    ->Iterations(6)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

// About the busiest game scene: three full-screen pictures (background, a render texture,
// an overlay) and 77 small ones of eight pictures.
void BM_FrameOfTheBusiestScene(benchmark::State& state) {
  Stage stage(state);
  stage.add("MS_bg.png", 384, 512);
  auto rt = RenderTexture::create(768, 1024);
  rt->setPosition({384, 512});
  stage.layer->addChild(rt);
  for (int i = 0; i < 77; ++i)
    stage.moving.push_back(stage.add(kPictures[i % 8], static_cast<float>(i * 53 % 768),
                                     static_cast<float>(i * 71 % 1024)));
  stage.add("LS_bg.png", 384, 512)->setOpacity(60);
  int frame = 0;
  for (auto _ : state) {
    stage.move(frame++);
    stage.frame();
  }
  stage.move(frame);
  stage.report(state);
}
BENCHMARK(BM_FrameOfTheBusiestScene)
    ->Iterations(120)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

// A stroke of 1,000 brush stamps, each a new sprite, into a window-sized render texture.
void BM_BrushStrokeOf1000Stamps(benchmark::State& state) {
  Stage stage(state);
  auto rt = RenderTexture::create(768, 1024);
  auto& r = stage.gl->renderer();
  int calls = 0;
  for (auto _ : state) {
    r.flush();
    r.resetDrawCalls();
    rt->begin();
    for (int i = 0; i < 1000; ++i) {
      auto brush = Sprite::create("DummyBrush.png");
      brush->setScale(2);
      brush->setBlendFunc({kZero, kOneMinusSrcAlpha});
      brush->setPosition({100 + i * 0.5f, 200 + i * 0.6f});
      rt->visitNode(*brush);
    }
    rt->end();
    rt->renderAtOnce();
    calls = r.drawCalls();
    r.finish();
  }
  state.counters["draw_calls"] = calls;
}
BENCHMARK(BM_BrushStrokeOf1000Stamps)
    ->Iterations(60)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
