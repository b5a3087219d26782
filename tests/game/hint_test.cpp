// The hint overlay: the ring's delay, pulse and hiding, and several overlays side by side.
#include <functional>
#include <vector>

#include "game_test.h"
#include "hints/HintAnimation.h"

using namespace engine;
using gametest::GameTest;

namespace {

// Starts hints on a live scene, steps frames and reads the overlay's sprites directly. SetUp adds
// one overlay above the scene's other content; a test that needs a second one creates it itself.
// The ring tests judge what a player could see through seen(), while the hand test records the
// places where the hand is pressed and compares their order.
class HintTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    scene = runScene();
    hints = HintAnimation::create();
    scene->addChild(hints, 25);
  }
  Sprite* ring() { return hints->imgHintRound.get(); }
  // The three conditions belong together, since a hint can be put away by parking it far outside
  // the window or by making it transparent while it still counts as visible. The position is used
  // as a window point without conversion, which suits an overlay that is neither moved nor scaled.
  bool seen(const Sprite* s) {
    Size win = Director::getInstance()->getWinSize();
    Rect window{0, 0, win.width, win.height};
    return s->isVisible() && s->getOpacity() > 0 && window.containsPoint(s->getPosition());
  }
  std::shared_ptr<Scene> scene;
  std::shared_ptr<HintAnimation> hints;
};

TEST_F(HintTest, HintsStartParkedAndTransparent) {
  EXPECT_FALSE(seen(ring()));
  EXPECT_EQ(ring()->getOpacity(), 0);
  EXPECT_EQ(hints->imgHintHand->getPosition(), Vec2(1000000, 1000000));
  EXPECT_FALSE(hints->imgTapHand->isVisible());
  EXPECT_EQ(hints->imgTapHand->getAnchorPoint(), Vec2(0, 1));
  EXPECT_EQ(hints->imgHintArrow->getLocalZOrder(), 20);
  hints->HideHint();  // harmless before anything was shown
  EXPECT_FALSE(seen(ring()));
}

TEST_F(HintTest, TheRingTurnsOpaqueAfterItsDelayAndPulses) {
  hints->RoundHint({300, 400}, 0.1f);
  EXPECT_EQ(ring()->getPosition(), Vec2(300, 400));
  EXPECT_EQ(ring()->getLocalZOrder(), 100000);
  // The delay of 0.1 s is six frames: hidden after five, fully opaque after eight.
  frames(5);
  EXPECT_FALSE(seen(ring()));
  frames(3);
  EXPECT_TRUE(seen(ring()));
  EXPECT_EQ(ring()->getOpacity(), 255);
  // One period of 1.02 s: down to 0.3 at 0.5 s, back to 0.8 at 1.01 s.
  seconds(0.5 - 8.0 / 60);
  // The wait above leaves out the eight frames already stepped, so this look falls 0.5 s after the
  // call. The pulse therefore runs from the call itself; begun after the delay, it would still be
  // near 0.4.
  EXPECT_NEAR(ring()->getScale(), 0.3f, 0.03f);
  seconds(0.51);
  EXPECT_NEAR(ring()->getScale(), 0.8f, 0.03f);
  seconds(1.02 * 3);
  EXPECT_TRUE(seen(ring()));
}

TEST_F(HintTest, ARingHiddenAtOnceIsNeverSeen) {
  hints->RoundHint({300, 400}, 0);
  hints->HideRoundHint();
  // Looks at each of 90 frames, because an action left over from the cancelled call could show the
  // ring for a moment and hide it again.
  for (int i = 0; i < 90; ++i) {
    frames(1);
    ASSERT_FALSE(seen(ring())) << "frame " << i;
  }
  EXPECT_EQ(ring()->getNumberOfRunningActions(), 0u);
}

TEST_F(HintTest, ASecondRingCallMovesTheOneRing) {
  hints->RoundHint({100, 100}, 0);
  hints->RoundHint({500, 600}, 0);
  // Two actions belong to one call; more would mean that the first call's still run and compete
  // for the ring.
  EXPECT_EQ(ring()->getNumberOfRunningActions(), 2u) << "the first call's actions are gone";
  seconds(0.3);
  EXPECT_EQ(ring()->getPosition(), Vec2(500, 600));
  EXPECT_EQ(hints->getChildrenCount(), 4u);
}

TEST_F(HintTest, OverlaysAreIndependent) {
  auto other = HintAnimation::create();
  scene->addChild(other, 25);
  hints->RoundHint({100, 100}, 0);
  other->RoundHint({600, 700}, 0);
  seconds(0.2);
  EXPECT_TRUE(seen(ring()));
  EXPECT_TRUE(seen(other->imgHintRound.get()));
  // Hiding one overlay must leave the other one's ring running, so no state may be shared between
  // them.
  hints->HideHint();
  seconds(0.2);
  EXPECT_FALSE(seen(ring()));
  EXPECT_TRUE(seen(other->imgHintRound.get()));
}

// The hand's moves: where it is pressed down, over a few seconds, and whether it lifts again.
TEST_F(HintTest, TheHandsMovesPressSlideAndLift) {
  struct Case {
    const char* name;
    std::function<void(HintAnimation&)> start;
    std::vector<Vec2> pressedAt;  // places it is seen pressed, in order (each at least once)
  };
  const Vec2 a{200, 300}, b{500, 300};
  const std::vector<Case> cases{
      {"one way, twice", [=](HintAnimation& h) { h.OneWayHintAnimation(a, b, 2); }, {a, b, a, b}},
      {"two way", [=](HintAnimation& h) { h.TwoWayHintAnimation(a, b, 1); }, {a, b, a}},
      {"hop", [=](HintAnimation& h) { h.jump_Animaion(a); }, {a, a}},
      {"a gesture",
       [=](HintAnimation& h) {
         // Two strokes, a press at a alone and then a slide from b to a, which gives the places a,
         // b, a.
         h.ShowGestureHint({{{a}}, {{b, a}}}, 1.0f);
       },
       {a, b, a}},
  };
  for (const Case& c : cases) {
    // Ends the moves of the case before, so its presses are not recorded for this one.
    hints->HideHint();
    c.start(*hints);
    std::vector<Vec2> seenPressed;
    bool wasPressed = false;
    for (int f = 0; f < 6 * 60; ++f) {
      const bool pressed = hints->handPressed();
      const Vec2 at = hints->imgHintHand->getPosition();
      // A new press, or a pressed hand passing (a slide's frame near) the other place.
      for (Vec2 place : {a, b})
        if (pressed && at.distance(place) < 3 &&
            (!wasPressed || seenPressed.empty() || seenPressed.back() != place))
          seenPressed.push_back(place);
      // Kept for the next frame: after a lift the same place counts again, as with the hop's two
      // presses at a, but a hand resting there pressed is recorded once.
      wasPressed = pressed;
      frames(1);
    }
    // A hint may go on repeating within the six seconds, so more places than listed are accepted
    // and the leading ones compared.
    ASSERT_GE(seenPressed.size(), c.pressedAt.size()) << c.name;
    for (size_t i = 0; i < c.pressedAt.size(); ++i)
      EXPECT_EQ(seenPressed[i], c.pressedAt[i]) << c.name << ", place " << i;
  }
}

}  // namespace
