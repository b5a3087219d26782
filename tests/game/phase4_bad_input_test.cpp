// The leg operation under touches anywhere, at any time and in any order: bursts of random
// touches before each tool and while each step's animation runs. Nothing is left on the
// screen after the finger lifts, and the operation still plays to its end.
#include <algorithm>
#include <random>

#include "phase4_fixture.h"

namespace phase4test {
namespace {

class Phase4BadInputTest : public Phase4Test, public testing::WithParamInterface<unsigned> {
 protected:
  // Random downs, moves, ups and cancels of one finger, a frame apart, inside and outside the
  // window, half of them near the icons and the wound; never on the level button, which would
  // end the visit. Ends with the finger up: then nothing is carried and no ring is shown.
  void burst(std::mt19937& rng) {
    // Where the finger puts the current tool's working end on its targets, and the icon.
    std::vector<Vec2> hot{phase4plan::kIcon};
    const int tool = std::max(p4().currentTool(), 0);
    for (Vec2 target : phase4plan::Plan(p4()).tipTargets(tool))
      hot.push_back(target - p4().tipOffset(tool));
    randomStrokes(rng, hot, phase4plan::kIcon);
    if (!layer<Phase4>()) return;
    EXPECT_EQ(p4().hitArea(), nullptr);
    if (p4().selectedTool() == -1) {
      EXPECT_EQ(p4().toolInHand(), nullptr);
    }
    EXPECT_EQ(ringsShown(), 0);
  }

  // In-hand pictures still in the scene besides the two hooks set on the leg.
  int toolPicturesLeft() const {
    int n = 0;
    for (const auto& child : p4().getChildren()) {
      auto* s = dynamic_cast<Sprite*>(child.get());
      if (s && s->getFileName().rfind("Ph4_ToolUse_", 0) == 0 && s != pic("imgTool4Left") &&
          s != pic("imgTool4Right"))
        ++n;
    }
    return n;
  }

  bool ready(int tool) const {
    Sprite* icon = p4().icon(tool);
    return icon && icon->getPosition() == p4().home(tool) && icon->getScaleX() == 1 &&
           p4().touchEnabled() && p4().selectedTool() == -1;
  }
};

TEST_P(Phase4BadInputTest, RandomTouchesNeverStopTheOperation) {
  std::mt19937 rng(GetParam());
  until(phase4plan::kFirstTouch);
  while (sceneName() == "Phase4" && now() < 300) {
    const int tool = p4().currentTool();
    if (tool < 0 || !ready(tool)) {
      frames(6);
      continue;
    }
    burst(rng);
    seconds(2.6);  // the longest a put-down tool rests (the spray, 2.5 s) before it goes
    if (!layer<Phase4>()) break;  // the burst ended the operation
    EXPECT_EQ(toolPicturesLeft(), 0) << "at tool " << tool;
    if (!ready(tool) || p4().currentTool() != tool) continue;
    phase4plan::Plan plan(p4());
    double next = plan.tool(tool, now() + 0.1);
    play(plan.events());
    burst(rng);  // while this step's pictures are on the move
    until(next);
  }
  EXPECT_TRUE(runUntilScene("LevelScreen", 10)) << "stuck at tool " << p4().currentTool();
  EXPECT_EQ(host.count("showInterstitialAd"), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Phase4BadInputTest, testing::Values(1u, 2u, 3u, 4u, 5u, 6u),
                         testing_support::NumberedName{"Seed"});

}  // namespace
}  // namespace phase4test
