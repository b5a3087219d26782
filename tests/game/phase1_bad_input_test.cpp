// Phase1 under touches anywhere, at any time and in any order: bursts of random touches before
// each tool and while each step's animation runs, and still the operation plays to its end.
#include <random>

#include "phase1_fixture.h"

namespace phase1test {
namespace {

class Phase1BadInputTest : public Phase1Test, public testing::WithParamInterface<unsigned> {
 protected:
  // Random downs, moves, ups and cancels on one finger, a frame apart, inside and outside the
  // window; never on the level button, which would end the visit. Ends with the finger up.
  void burst(std::mt19937& rng) {
    std::uniform_real_distribution<float> x(-100, 868), y(-100, 1124);
    std::uniform_int_distribution<int> kind(0, 3), count(5, 25);
    engine::Rect button = p1().levelButton()->getBoundingBox();
    // Half of them near the places that matter: the current and the previous icon (sliding
    // in, sinking or hidden), the bone, the knob, the chest.
    std::vector<Vec2> hot{toWorld({416, 167}), toWorld({397, 497 - off()}),
                          gametest::worldPosition(pic("imgHeartBone2"))};
    for (int t : {p1().currentTool(), p1().currentTool() - 1})
      if (engine::Sprite* icon = p1().icon(t)) hot.push_back(gametest::worldPosition(icon));
    std::uniform_int_distribution<size_t> pickHot(0, hot.size() * 2 - 1);
    std::uniform_real_distribution<float> near(-40, 40);
    auto point = [&] {
      for (;;) {
        size_t h = pickHot(rng);
        Vec2 w = h < hot.size() ? hot[h] + Vec2(near(rng), near(rng)) : Vec2(x(rng), y(rng));
        if (!button.containsPoint(p1().convertToNodeSpace(w))) return w;
      }
    };
    auto* d = engine::Director::getInstance()->getEventDispatcher();
    for (int i = 0, n = count(rng); i < n; ++i) {
      Vec2 w = point();
      switch (kind(rng)) {
        case 0:
          d->touchBegan(0, w);
          break;
        case 1:
          d->touchMoved(0, w);
          break;
        case 2:
          d->touchEnded(0, w);
          break;
        default:
          d->touchCancelled(0, w);
          break;
      }
      frames(1);
    }
    Vec2 w = point();
    d->touchEnded(0, w);
    frames(1);
    // Whatever the finger carried has been let go, or a step took it.
    EXPECT_EQ(p1().hitArea(), nullptr);
    if (p1().selectedTool() == -1) {
      EXPECT_EQ(p1().toolInHand(), nullptr);
    }
  }

  // In-hand pictures still in the scene, besides the cuff set down and the spreader.
  int toolPicturesLeft() const {
    int n = 0;
    for (const auto& child : p1().getChildren()) {
      auto* s = dynamic_cast<engine::Sprite*>(child.get());
      if (s && s->getFileName().rfind("Ph1_ToolUse_", 0) == 0 && s != pic("imgPlacedTool2") &&
          s != pic("imgSpreader"))
        ++n;
    }
    return n;
  }

  bool ready(int tool) const {
    engine::Sprite* icon = p1().icon(tool);
    return icon && icon->getPosition() == p1().home(tool) && icon->getScaleX() == 1 &&
           p1().touchEnabled() && p1().selectedTool() == -1 && p1().boneDrag() == 0;
  }

  bool boneHeldOut() const {
    engine::Sprite* bone = pic("imgHeartBone2");
    return bone && bone->getRotation() == 70 && bone->getNumberOfRunningActions() == 0 &&
           bone->getPositionX() < 768 && p1().touchEnabled();
  }
};

TEST_P(Phase1BadInputTest, RandomTouchesNeverStopTheOperation) {
  std::mt19937 rng(GetParam());
  until(phase1plan::Plan::kFirstTouch);
  while (sceneName() == "Phase1" && now() < 400) {
    int tool = p1().currentTool();
    if (tool >= 0 && ready(tool)) {
      burst(rng);
      seconds(4.1);  // the longest a tool rests on the patient (4.0 s) before it goes
      if (p1().selectedTool() == -1) {
        EXPECT_EQ(toolPicturesLeft(), 0) << "at tool " << tool;
      }
      if (!ready(tool) || p1().currentTool() != tool) continue;
      phase1plan::Plan plan(p1());
      double next = plan.tool(tool, now() + 0.1);
      play(plan.events());
      burst(rng);  // while this step's pictures are on the move
      until(next);
    } else if (tool == -1 && boneHeldOut()) {
      burst(rng);
      if (!boneHeldOut()) continue;
      phase1plan::Plan plan(p1());
      double next = plan.placeBone(now() + 0.1);
      play(plan.events());
      until(next);
    } else {
      frames(6);
    }
  }
  EXPECT_TRUE(runUntilScene("LevelScreen", 10)) << "stuck at tool " << p1().currentTool();
  EXPECT_EQ(host.count("showInterstitialAd"), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Phase1BadInputTest, testing::Range(1u, 13u),
                         testing_support::NumberedName{"Seed"});

}  // namespace
}  // namespace phase1test
