// The pictures meet where the game puts them together: the named part boxes of
// assets/parts.tsv, carried into the window by the sprites that show them, overlap where a
// player would look for it (the breathing mask's cup on the mouth in both heart operations,
// the hurt leg's thigh starting in the boy's lap) and stay apart where they must (the bed's
// headboard below the level button).
#include <optional>
#include <string>

#include "phase1_fixture.h"
#include "phase2_fixture.h"
#include "phase3_fixture.h"
#include "phase4_fixture.h"
#include "picture_parts.h"

namespace {

using engine::Rect;
using engine::Sprite;
using engine::Vec2;

using pictureparts::text;
using pictureparts::worldRect;

// The part of `file` shown by `s`, in world points.
Rect worldBox(const Sprite& s, const std::string& file, const std::string& part) {
  std::optional<Rect> box = pictureparts::part(file, part);
  if (!box) {
    ADD_FAILURE() << "assets/parts.tsv has no part \"" << part << "\" of " << file;
    return {};
  }
  return worldRect(s, *box);
}

bool covers(const Rect& outer, const Rect& inner) {
  return outer.containsPoint({inner.getMinX(), inner.getMinY()}) &&
         outer.containsPoint({inner.getMaxX(), inner.getMaxY()});
}

// Tool 0 taken to its marker: the mask goes to rest on the patient; its cup must cover the mouth.
template <class Test>
void expectMaskOnMouth(Test& t, Vec2 marker) {
  t.reachTool(0);
  t.pickTool(0);
  Sprite* mask = t.operation().toolInHand();
  ASSERT_NE(mask, nullptr);
  t.tipToPoint(marker, {-10, 150});
  Sprite* body = t.picture("imgBody");
  ASSERT_NE(body, nullptr);
  Rect cup = worldBox(*mask, "Ph1_ToolUse_0.png", "cup");
  Rect mouth = worldBox(*body, "Ph1_body.png", "mouth");
  EXPECT_TRUE(covers(cup, mouth)) << "cup " << text(cup) << ", mouth " << text(mouth);
}

// The bed's headboard (drawn with the pillow) stays clear of the level button's whole box.
template <class Test>
void expectHeadboardBelowTheLevelButton(Test& t) {
  Sprite* pillow = t.picture("imgPillow");
  Sprite* button = t.operation().levelButton();
  ASSERT_NE(pillow, nullptr);
  ASSERT_NE(button, nullptr);
  Rect board = worldBox(*pillow, "Ph1_Pillow.png", "headboard");
  Rect box = worldRect(*button,
                       Rect(0, 0, button->getContentSize().width, button->getContentSize().height));
  EXPECT_FALSE(board.intersectsRect(box))
      << "headboard " << text(board) << ", button " << text(box);
}

class Phase1Fit : public phase1test::Phase1Test {
 public:
  void reachTool(int tool) { reach(tool); }
  void pickTool(int tool) { pick(tool); }
  void tipToPoint(Vec2 tip, Vec2 offset) { move(tip - offset); }
  Phase1& operation() { return p1(); }
  Sprite* picture(const std::string& name) { return pic(name); }
};

class Phase2Fit : public phase2test::Phase2Test {
 public:
  void reachTool(int tool) { reach(tool); }
  void pickTool(int tool) { pick(tool); }
  void tipToPoint(Vec2 tip, Vec2 offset) { move(tip - offset); }
  Phase2& operation() { return op(); }
  Sprite* picture(const std::string& name) { return pic(name); }
};

TEST_F(Phase1Fit, TheBreathingMaskRestsOnTheMouth) {
  expectMaskOnMouth(*this, {397, 645});
}

TEST_F(Phase2Fit, TheBreathingMaskRestsOnTheMouth) {
  expectMaskOnMouth(*this, {400, 780});
}

class Phase3Fit : public phase3test::Phase3Test {
 public:
  Sprite* picture(const std::string& name) { return pic(name); }
  Phase3& operation() { return op(); }
};

// A child copies the ring, not the finger: the mask's cup centred on the pulsing marker is
// taken at once.
TEST_F(Phase1Fit, TheMaskIsTakenWithItsCupCentredOnTheRing) {
  reachTool(0);
  pickTool(0);
  Sprite* mask = operation().toolInHand();
  ASSERT_NE(mask, nullptr);
  Sprite* ring = operation().marker(0);
  ASSERT_NE(ring, nullptr);
  const Vec2 ringAt = ring->getParent()->convertToWorldSpace(ring->getPosition());
  move({300, 400});
  ASSERT_EQ(operation().toolInHand(), mask) << "still carried, away from the ring";
  const Rect cup = worldBox(*mask, "Ph1_ToolUse_0.png", "working end");
  const Vec2 finger = mask->getParent()->convertToWorldSpace(mask->getPosition());
  const Vec2 cupFromFinger = Vec2(cup.getMidX(), cup.getMidY()) - finger;
  move(operation().convertToNodeSpace(ringAt - cupFromFinger));
  EXPECT_EQ(operation().toolInHand(), nullptr) << "the mask rests: the step is done";
}

TEST_F(Phase1Fit, TheBedsHeadboardIsBelowTheLevelButton) {
  expectHeadboardBelowTheLevelButton(*this);
}

TEST_F(Phase2Fit, TheBedsHeadboardIsBelowTheLevelButton) {
  expectHeadboardBelowTheLevelButton(*this);
}

TEST_F(Phase3Fit, TheBedsHeadboardIsBelowTheLevelButton) {
  expectHeadboardBelowTheLevelButton(*this);
}

class Phase4Fit : public phase4test::Phase4Test {};

TEST_F(Phase4Fit, TheHurtLegComesOutOfTheLap) {
  Sprite* leg = pic("imgLeg");
  Sprite* boy = pic("imgCharacter");
  ASSERT_NE(leg, nullptr);
  ASSERT_NE(boy, nullptr);
  Rect top = worldBox(*leg, "Phase4_leg.png", "top");
  Rect hip = worldBox(*boy, "Phase4_Character.png", "hip");
  Vec2 thigh(top.getMidX(), top.getMidY());
  EXPECT_TRUE(hip.containsPoint(thigh)) << "thigh " << text(top) << ", hip " << text(hip);
}

}  // namespace
