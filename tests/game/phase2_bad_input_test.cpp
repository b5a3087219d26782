// Phase2 under touches anywhere, at any time and in any order: bursts of random touches before
// each tool and while each step's animation runs, and still the operation plays to its end.
#include <random>

#include "phase2_fixture.h"

namespace phase2test {
namespace {

class Phase2BadInputTest : public Phase2Test, public testing::WithParamInterface<unsigned> {
 protected:
  // Random downs, moves, ups and cancels on one finger, a frame apart; half of them near the
  // places that matter. Never on the level button, which would end the visit.
  void burst(std::mt19937& rng) {
    std::uniform_real_distribution<float> x(-100, 868), y(-100, 1124), near(-40, 40);
    std::uniform_int_distribution<int> kind(0, 3), count(5, 25);
    engine::Rect button = pic("imgLevelButton")->getBoundingBox();
    std::vector<Vec2> hot{toWorld({418, 322}), toWorld({397, 497}), toWorld({325, 791}),
                          toWorld({393, 257}), gametest::worldPosition(pic("imgHeartBone2"))};
    for (int t : {p2().currentTool(), p2().currentTool() - 1})
      if (Sprite* icon = p2().icon(t)) hot.push_back(gametest::worldPosition(icon));
    std::uniform_int_distribution<size_t> pickHot(0, hot.size() * 2 - 1);
    auto point = [&] {
      for (;;) {
        size_t h = pickHot(rng);
        Vec2 w = h < hot.size() ? hot[h] + Vec2(near(rng), near(rng)) : Vec2(x(rng), y(rng));
        if (!button.containsPoint(p2().convertToNodeSpace(w))) return w;
      }
    };
    auto* d = engine::Director::getInstance()->getEventDispatcher();
    using Deliver = void (engine::EventDispatcher::*)(int, Vec2);
    const Deliver kinds[] = {
        &engine::EventDispatcher::touchBegan, &engine::EventDispatcher::touchMoved,
        &engine::EventDispatcher::touchEnded, &engine::EventDispatcher::touchCancelled};
    for (int i = 0, n = count(rng); i < n; ++i) {
      Vec2 w = point();
      (d->*kinds[kind(rng)])(0, w);
      frames(1);
    }
    Vec2 w = point();
    d->touchEnded(0, w);
    frames(1);
    EXPECT_EQ(p2().hitArea(), nullptr);  // let go of, or taken by a step
    if (p2().selectedTool() == -1) {
      EXPECT_EQ(p2().toolInHand(), nullptr);
    }
  }

  // In-hand pictures still in the scene once every rest is over, besides the pump and the
  // spreader, which are the scene's own.
  int toolPicturesLeft() const {
    int n = 0;
    for (const auto& child : p2().getChildren()) {
      auto* s = dynamic_cast<Sprite*>(child.get());
      if (!s || s == pic("imgPlacedTool2") || s == pic("imgSpreader") || s == pic("imgZoomPatch"))
        continue;
      const std::string& f = s->getFileName();
      if (f.rfind("Ph1_ToolUse_", 0) == 0 || f.rfind("Ph2_ToolUse_", 0) == 0) ++n;
    }
    return n;
  }

  bool ready(int tool) const {
    Sprite* icon = p2().icon(tool);
    return icon && icon->getPosition() == p2().home(tool) && icon->getScaleX() == 1 &&
           p2().touchEnabled() && p2().selectedTool() == -1 && p2().boneDrag() == 0;
  }

  bool pumpWaits() const {
    return pic("imgPlacedTool2")->isVisible() && p2().marker(0) && p2().touchEnabled();
  }

  bool boneHeldOut() const {
    Sprite* bone = pic("imgHeartBone2");
    return bone->getRotation() == 70 && bone->getNumberOfRunningActions() == 0 &&
           bone->getPositionX() < 768 && p2().touchEnabled();
  }
};

TEST_P(Phase2BadInputTest, RandomTouchesNeverStopTheOperation) {
  std::mt19937 rng(GetParam());
  until(phase2plan::Plan::kFirstTouch);
  while (sceneName() == "Phase2" && now() < 400) {
    int tool = p2().currentTool();
    if (tool >= 0 && ready(tool)) {
      burst(rng);
      seconds(4.1);  // the longest a tool rests on the patient (4.0 s) before it goes
      if (p2().selectedTool() == -1) {
        EXPECT_EQ(toolPicturesLeft(), 0) << "at tool " << tool;
      }
      if (!ready(tool) || p2().currentTool() != tool) continue;
      phase2plan::Plan plan(p2());
      double next = plan.tool(tool, now() + 0.1);
      play(plan.events());
      burst(rng);  // while this step's pictures are on the move
      until(next);
    } else if (pumpWaits()) {
      down(p2().marker(0)->getPosition());
      up(p2().marker(0)->getPosition());
      seconds(0.6);
    } else if (tool == -1 && boneHeldOut()) {
      burst(rng);
      if (!boneHeldOut()) continue;
      phase2plan::Plan plan(p2());
      double next = plan.placeBone(now() + 0.1);
      play(plan.events());
      until(next);
    } else {
      frames(6);
    }
  }
  EXPECT_TRUE(runUntilScene("LevelScreen", 10)) << "stuck at tool " << p2().currentTool();
  EXPECT_EQ(host.count("showInterstitialAd"), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Phase2BadInputTest, testing::Range(1u, 7u),
                         testing_support::NumberedName{"Seed"});

}  // namespace
}  // namespace phase2test
