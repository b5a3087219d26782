// The pictures a scene showed leave the texture cache (and memory) when the scene ends, whether
// it is replaced at once or through a transition; the pictures the next scene shows stay.
#include "engine/core/transition.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "test_support.h"

using namespace engine;

namespace {

class ScenePicturesTest : public testing_support::EngineTest {
 protected:
  static std::shared_ptr<Scene> showing(std::initializer_list<const char*> pictures) {
    auto s = Scene::create();
    for (const char* p : pictures) s->addChild(Sprite::create(p));
    return s;
  }
  static TextureCache& cache() { return *TextureCache::getInstance(); }
};

TEST_F(ScenePicturesTest, LeavingASceneReleasesThePicturesOnlyItShowed) {
  struct Case {
    const char* how;
    std::function<std::shared_ptr<Scene>(std::shared_ptr<Scene>)> wrap;
    int frames;
  } cases[] = {
      {"replaced at once", [](std::shared_ptr<Scene> s) { return s; }, 1},
      {"through a fade", [](std::shared_ptr<Scene> s) { return TransitionFade::create(0.5f, s); },
       40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    runScene(showing({"MS_bg.png", "Home.png"}));
    size_t before = cache().bytes();
    size_t leaving = cache().addImage("MS_bg.png")->bytes();
    EXPECT_GT(leaving, 0u);
    Director::getInstance()->replaceScene(c.wrap(showing({"Home.png", "LS_bg.png"})));
    frames(c.frames);
    EXPECT_FALSE(cache().contains("MS_bg.png"));
    EXPECT_TRUE(cache().contains("Home.png"));
    EXPECT_TRUE(cache().contains("LS_bg.png"));
    size_t coming = cache().addImage("LS_bg.png")->bytes();
    EXPECT_EQ(cache().bytes(), before - leaving + coming);
  }
}

}  // namespace
