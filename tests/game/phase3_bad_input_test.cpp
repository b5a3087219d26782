// The stomach operation under touches anywhere, at any time and in any order: bursts of random
// touches before each stage and while each step's animation runs. Nothing is left carried after
// the finger lifts, and the operation still plays to its end.
#include <random>

#include "phase3_fixture.h"

namespace phase3test {
namespace {

using namespace phase3plan;

class Phase3BadInputTest : public Phase3Test, public testing::WithParamInterface<unsigned> {
 protected:
  // Random downs, moves, ups and cancels of one finger, a frame apart, half of them near the
  // places the scene answers (icon, tray, bottle, germs, plate, insects, the camera's button);
  // never on the level button, which would end the visit. Ends with the finger up.
  void burst(std::mt19937& rng) {
    const Plan where = plan();
    std::vector<Vec2> hot{where.icon(), where.tray(), where.bottle(), {274, 416}, {450, 540}};
    for (int i = 0; i < Phase3::kGerms; ++i) {
      hot.push_back(where.germ(i));
      hot.push_back(where.plateGerm(i));
      hot.push_back({670, 469});
    }
    for (int i = 0; i < Phase3::kInsects; ++i) hot.push_back(where.insect(i));
    randomStrokes(rng, hot, where.icon());
    if (!layer<Phase3>() || !p3().touchEnabled()) return;  // a closed gate kept the end out
    EXPECT_EQ(p3().hitArea(), nullptr);
    EXPECT_EQ(p3().germInHand(), -1);
    EXPECT_NE(p3().bottle(), 1);
    if (!p3().isTool4Placed()) {
      EXPECT_EQ(p3().toolInHand(), nullptr);
    }
  }

  // Pictures of a tool in the hand or a carried germ still on the layer.
  int carriedPicturesLeft() const {
    int n = 0;
    for (const auto& child : p3().getChildren()) {
      auto* s = dynamic_cast<Sprite*>(child.get());
      if (!s || s == pic("imgTool6Target")) continue;  // the duck is no tool
      const std::string& f = s->getFileName();
      n += f.rfind("Ph3_ToolUse_", 0) == 0 ||
           (f.rfind("Stomuch_Jerm_", 0) == 0 && s->getLocalZOrder() == 30);
    }
    return n;
  }

  // The stage the scene waits for, or -1 while it is busy.
  int stageNow() const {
    if (!p3().touchEnabled() || p3().selectedTool() != -1) return -1;
    if (p3().isInsectPopupOpen()) return kInsects;
    const int tool = p3().currentTool();
    if (tool == -1) {
      Sprite* plate = pic("imgGermPlate");
      return pic("imgStomach")->isVisible() && plate->getPositionX() < 2000 ? kGerms : -1;
    }
    Sprite* icon = p3().icon(tool);
    if (icon->getPosition() != p3().home(tool) || (icon->getScaleX() != 1 && !p3().isTool4Placed()))
      return -1;
    if (tool == Phase3::kToolCount - 1) return p3().bottle() == 2 ? kSpoon : kBottle;
    return tool < kGerms ? tool : tool + 1;
  }
};

TEST_P(Phase3BadInputTest, RandomTouchesNeverStopTheOperation) {
  std::mt19937 rng(GetParam());
  until(kFirstTouch);
  while (sceneName() == "Phase3" && now() < 400) {
    const int stage = stageNow();
    if (stage < 0) {
      frames(6);
      continue;
    }
    burst(rng);
    seconds(2.6);                 // the longest a put-down tool rests (2.5 s) before it goes
    if (!layer<Phase3>()) break;  // the burst ended the operation
    EXPECT_EQ(carriedPicturesLeft(), 0) << "at stage " << stage;
    if (stageNow() != stage) continue;
    Plan plan = this->plan();
    double next = plan.stage(stage, now() + 0.1);
    play(plan.events());
    burst(rng);  // while this step's pictures are on the move
    until(next);
  }
  EXPECT_TRUE(runUntilScene("LevelScreen", 10)) << "stuck at tool " << p3().currentTool();
  EXPECT_EQ(host.count("showInterstitialAd"), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Phase3BadInputTest, testing::Values(1u, 2u, 3u, 4u, 5u, 6u),
                         testing_support::NumberedName{"Seed"});

}  // namespace
}  // namespace phase3test
