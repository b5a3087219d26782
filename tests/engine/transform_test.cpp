// Node-to-parent and world transforms, bounding boxes and coordinate conversions.
#include <gtest/gtest.h>

#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "test_support.h"

using namespace engine;

namespace {

// Pins down how nodes map their own space into the parent's and the world's, using numbers worked
// out by hand. Tests build nodes with box(), set scale or rotation, and compare bounding boxes
// through expectRect() or single points through convertToWorldSpace() and its inverse. Layers get
// cases of their own because they scale about the window centre yet are placed by a corner. The
// last two tests cover rectangle borders and the step from view pixels to design points.
class TransformTest : public testing_support::EngineTest {};

std::shared_ptr<Node> box(Size s, Vec2 anchor, Vec2 pos) {
  auto n = Node::create();
  n->setContentSize(s);
  n->setAnchorPoint(anchor);
  n->setPosition(pos);
  return n;
}

void expectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.getMinX(), x, 1e-3);
  EXPECT_NEAR(r.getMinY(), y, 1e-3);
  EXPECT_NEAR(r.size.width, w, 1e-3);
  EXPECT_NEAR(r.size.height, h, 1e-3);
}

struct BoxCase {
  const char* name;
  Vec2 anchor;
  float sx, sy, rotation;
  Rect expected;
};

// Expected boxes are bottom-left corner plus size. With the anchor at the centre, scaling by (2,
// 0.5) gives 200 x 25 around (200, 300), so the corner is (100, 287.5). A quarter turn about
// corner (0,0) sends (x, y) to (y, -x): x spans 0 to 50 and y spans -100 to 0, hence (200, 200)
// with size 50 x 100.
TEST_F(TransformTest, BoundingBoxFollowsAnchorScaleAndClockwiseRotation) {
  // A 100 x 50 node at (200, 300).
  const BoxCase cases[] = {
      {"plain node anchor (0,0)", {0, 0}, 1, 1, 0, {200, 300, 100, 50}},
      {"centre anchor", {0.5f, 0.5f}, 1, 1, 0, {150, 275, 100, 50}},
      {"scaled about the anchor", {0.5f, 0.5f}, 2, 0.5f, 0, {100, 287.5f, 200, 25}},
      {"negative scale keeps the box", {0.5f, 0.5f}, -1, 1, 0, {150, 275, 100, 50}},
      {"quarter turn", {0.5f, 0.5f}, 1, 1, 90, {175, 250, 50, 100}},
      {"quarter turn about corner", {0, 0}, 1, 1, 90, {200, 200, 50, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto n = box({100, 50}, c.anchor, {200, 300});
    n->setScale(c.sx, c.sy);
    n->setRotation(c.rotation);
    expectRect(n->getBoundingBox(), c.expected.getMinX(), c.expected.getMinY(),
               c.expected.size.width, c.expected.size.height);
  }
}

TEST_F(TransformTest, PositiveRotationTurnsClockwiseOnScreen) {
  // The right-hand end of a bar anchored at its left end goes down when turned by +90.
  auto n = box({100, 10}, {0, 0}, {0, 0});
  n->setRotation(90);
  Vec2 tip = n->convertToWorldSpace({100, 0});
  EXPECT_NEAR(tip.x, 0, 1e-3);
  EXPECT_NEAR(tip.y, -100, 1e-3);
  // At +30 the tip is (100 cos 30, -100 sin 30), about (86.603, -50).
  n->setRotation(30);
  tip = n->convertToWorldSpace({100, 0});
  EXPECT_NEAR(tip.x, 86.603, 1e-2);
  EXPECT_NEAR(tip.y, -50, 1e-2);
}

TEST_F(TransformTest, FlippingMirrorsThePictureNotTheBox) {
  auto s = Sprite::create("no-such-picture.png");  // the 64 x 64 placeholder
  s->setPosition({100, 100});
  Rect before = s->getBoundingBox();
  s->setFlippedX(true);
  s->setFlippedY(true);
  EXPECT_EQ(s->getBoundingBox(), before);
  // The centre anchor puts the corner at 100 - 32 = 68 on both axes.
  expectRect(before, 68, 68, 64, 64);
}

TEST_F(TransformTest, LayerScaledAlongYScalesAboutTheWindowCentre) {
  auto layer = Layer::create();
  layer->setScaleY(0.8f);
  // The child has no size, so its anchor plays no part and only its position is mapped.
  auto child = box({0, 0}, {0, 0}, {384, 1024});
  layer->addChild(child);
  // Distances from y = 512 shrink to 0.8: 1024 lands on 921.6, 0 on 102.4, and 512 stays. x is
  // untouched because only the y scale changed.
  EXPECT_NEAR(child->convertToWorldSpace({0, 0}).y, 512 + 512 * 0.8f, 1e-3);
  EXPECT_NEAR(layer->convertToWorldSpace({0, 0}).y, 512 - 512 * 0.8f, 1e-3);
  EXPECT_NEAR(layer->convertToWorldSpace({0, 512}).y, 512, 1e-3);
  EXPECT_NEAR(layer->convertToWorldSpace({768, 0}).x, 768, 1e-3);
}

TEST_F(TransformTest, LayerPositionNamesItsBottomLeftCorner) {
  auto layer = Layer::create();
  layer->setPosition({0, -130});
  auto child = box({10, 10}, {0, 0}, {100, 200});
  layer->addChild(child);
  Vec2 w = child->convertToWorldSpace({0, 0});
  EXPECT_NEAR(w.x, 100, 1e-3);
  // 200 - 130 = 70: the layer's position is added whole, with no shift for its centre.
  EXPECT_NEAR(w.y, 70, 1e-3);
  expectRect(layer->getBoundingBox(), 0, -130, 768, 1024);
}

TEST_F(TransformTest, ChildOfScaledRotatedParentRoundTripsThroughWorld) {
  auto parent = box({200, 200}, {0.5f, 0.5f}, {400, 500});
  parent->setScale(1.5f, 0.5f);
  parent->setRotation(30);
  auto child = box({20, 20}, {0.5f, 0.5f}, {50, 60});
  child->setRotation(-45);
  child->setScale(2);
  parent->addChild(child);
  const Vec2 pts[] = {{0, 0}, {20, 20}, {7, 13}};
  for (Vec2 p : pts) {
    Vec2 w = child->convertToWorldSpace(p);
    Vec2 back = child->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
  }
  // The child's anchor sits on its position in the parent's space.
  Vec2 inParent = parent->convertToNodeSpace(child->convertToWorldSpaceAR({0, 0}));
  // The child's own turn and scale pivot on its anchor, so they cannot move this point off (50,
  // 60).
  EXPECT_NEAR(inParent.x, 50, 1e-3);
  EXPECT_NEAR(inParent.y, 60, 1e-3);
}

TEST_F(TransformTest, RectsContainAndIntersectOnTheBorder) {
  Rect r{0, 0, 10, 10};
  // Borders are closed: a point on the far corner is inside, and two rectangles sharing just a
  // corner intersect.
  EXPECT_TRUE(r.containsPoint({10, 10}));
  EXPECT_TRUE(r.containsPoint({0, 5}));
  EXPECT_FALSE(r.containsPoint({10.01f, 5}));
  EXPECT_TRUE(r.intersectsRect({10, 10, 5, 5}));
  EXPECT_FALSE(r.intersectsRect({10.5f, 0, 5, 5}));
}

TEST_F(TransformTest, TouchInViewConvertsToDesignPointsWithExactFit) {
  auto* d = Director::getInstance();
  d->setFrameSize({1080, 1920});
  d->setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
  EXPECT_EQ(d->getWinSize(), Size(768, 1024));
  // Each axis scales on its own and y flips: 540 / 1080 * 768 = 384, while 480 / 1920 * 1024 = 256
  // from the top, which is 1024 - 256 = 768 from the bottom.
  Vec2 gl = d->convertToGL({540, 480});
  EXPECT_NEAR(gl.x, 384, 1e-3);
  EXPECT_NEAR(gl.y, 768, 1e-3);
  Vec2 ui = d->convertToUI(gl);
  EXPECT_NEAR(ui.x, 540, 1e-3);
  EXPECT_NEAR(ui.y, 480, 1e-3);
}

}  // namespace
