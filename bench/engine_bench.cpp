// Logic-side costs: one frame of a busy scene, and hit tests through world conversion.
#include <benchmark/benchmark.h>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/log.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

using namespace engine;

namespace {

// 1,000 nodes, each running a sequence (move, scale, fade) forever.
void BM_FrameOf1000NodesWithActions(benchmark::State& state) {
  setLogQuiet(true);
  // The director is shared by the whole process, so it is reset before its instance is fetched,
  // and again at the end so that this scene doesn't carry over into the next benchmark.
  Director::reset();
  auto* d = Director::getInstance();
  auto scene = Scene::create();
  auto layer = Layer::create();
  scene->addChild(layer);
  for (int i = 0; i < 1000; ++i) {
    auto n = Node::create();
    n->setPosition({static_cast<float>(i % 768), static_cast<float>(i % 1024)});
    n->setContentSize({40, 40});
    layer->addChild(n, i % 7);
    // One round lasts 2 seconds, or 120 steps, and ends where it began: the moves of 10 and -10
    // cancel, and scale and opacity return to 1 and 255. The load therefore doesn't drift however
    // many iterations run.
    n->runAction(RepeatForever::create(Sequence::create(
        MoveBy::create(0.5f, {10, 0}), ScaleTo::create(0.25f, 1.2f), FadeTo::create(0.25f, 128),
        MoveBy::create(0.5f, {-10, 0}), ScaleTo::create(0.25f, 1.0f), FadeTo::create(0.25f, 255))));
  }
  d->runWithScene(scene);
  // The first step is taken outside the timed loop, so the cost of starting the scene isn't
  // counted.
  d->stepLogic(1.0f / 60);
  for (auto _ : state) d->stepLogic(1.0f / 60);
  Director::reset();
}
BENCHMARK(BM_FrameOf1000NodesWithActions)->Unit(benchmark::kMillisecond);

// 10,000 tests of a touch against a sprite's box in a scaled, moved layer.
void BM_10000BoundingBoxHitTests(benchmark::State& state) {
  setLogQuiet(true);
  Director::reset();
  auto layer = Layer::create();
  layer->setScaleY(0.8f);
  layer->setPositionY(-130);
  std::vector<std::shared_ptr<Node>> targets;
  for (int i = 0; i < 100; ++i) {
    auto n = Node::create();
    n->setAnchorPoint({0.5f, 0.5f});
    n->setContentSize({60, 60});
    n->setPosition({static_cast<float>(7 * i % 768), static_cast<float>(13 * i % 1024)});
    n->setRotation(static_cast<float>(i));
    layer->addChild(n);
    targets.push_back(n);
  }
  int hits = 0;
  // One iteration is 10,000 tests, each target being hit-tested 100 times, so the reported time is
  // for the whole batch.
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) {
      Vec2 touch{static_cast<float>(i % 768), static_cast<float>((i * 7) % 1024)};
      Vec2 inLayer = layer->convertToNodeSpace(touch);
      hits += targets[i % 100]->getBoundingBox().containsPoint(inLayer);
    }
  }
  // Uses the total, so the compiler can't discard the tests as dead code.
  benchmark::DoNotOptimize(hits);
  Director::reset();
}
BENCHMARK(BM_10000BoundingBoxHitTests)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
