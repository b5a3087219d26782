// The tree: drawing order by local and global z, tags, removal and handles.
#include <gtest/gtest.h>

#include "engine/actions/actions.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/layer.h"
#include "test_support.h"

using namespace engine;

namespace {

// Checks what the scene tree promises about drawing order, lookup by tag and node lifetime. The
// ordering tests name their nodes with named() and read the draw list back as one string through
// order(), so a wrong order shows up as a wrong word. The lifetime tests run a real scene, step
// frames, and use Handle to see whether a node has been destroyed.
class TreeTest : public testing_support::EngineTest {};

// Nodes without a name are skipped, so helper nodes can sit in the tree without changing the
// string.
std::string order(Node& root) {
  std::string s;
  for (auto& item : collectDrawOrder(root, AffineTransform::identity()))
    if (!item.node->getName().empty()) s += item.node->getName();
  return s;
}

std::shared_ptr<Node> named(const char* n) {
  auto node = Node::create();
  node->setName(n);
  return node;
}

TEST_F(TreeTest, LocalZOrdersSiblingsAndNegativeZDrawsBeforeTheParent) {
  auto root = named("R");
  auto a = named("a"), b = named("b"), c = named("c"), d = named("d");
  root->addChild(a, 1);
  root->addChild(b, -1);
  root->addChild(c, 1);  // same z as a: order of adding
  root->addChild(d, 0);
  EXPECT_EQ(order(*root), "bRdac");
  a->setLocalZOrder(5);
  EXPECT_EQ(order(*root), "bRdca");
}

TEST_F(TreeTest, GlobalZDrawsAboveLowerGlobalZWhereverItStands) {
  auto root = named("R");
  auto deep = named("x");
  auto holder = named("h");
  holder->addChild(deep);
  root->addChild(holder, -5);
  root->addChild(named("top"), 10);
  EXPECT_EQ(order(*root), "hxRtop");
  // Only x itself moves to the end; its holder keeps its place before the root.
  deep->setGlobalZOrder(1);
  EXPECT_EQ(order(*root), "hRtopx");
}

TEST_F(TreeTest, InvisibleNodesDrawNeitherThemselvesNorTheirChildren) {
  auto root = named("R");
  auto a = named("a");
  a->addChild(named("k"));
  root->addChild(a);
  a->setVisible(false);
  EXPECT_EQ(order(*root), "R");
}

TEST_F(TreeTest, TagsAndChildByTag) {
  auto root = Node::create();
  EXPECT_EQ(root->getTag(), -1);
  auto a = Node::create();
  root->addChild(a, 0, 7);
  EXPECT_EQ(root->getChildByTag(7), a.get());
  EXPECT_EQ(root->getChildByTag(8), nullptr);
  root->removeChildByTag(7);
  EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST_F(TreeTest, HandleReadsEmptyOnceItsNodeIsRemovedAndDestroyed) {
  auto scene = runScene();
  auto s = Node::create();
  Handle<Node> h = s;
  scene->addChild(s);
  s->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create()));
  // With the local reference gone the scene keeps the node alive, so RemoveSelf destroys it. The
  // delay lasts six frames of 1/60 s; the seventh is slack.
  s.reset();
  EXPECT_TRUE(h);
  frames(7);
  EXPECT_FALSE(h);
  EXPECT_EQ(h.get(), nullptr);
}

TEST_F(TreeTest, RemovalStopsActionsAndTimersOfTheWholeSubtree) {
  auto scene = runScene();
  auto parent = Node::create();
  auto child = Node::create();
  parent->addChild(child);
  scene->addChild(parent);
  int fired = 0;
  child->scheduleOnce([&](float) { ++fired; }, 0.1f, "t");
  child->runAction(MoveBy::create(1, {100, 0}));
  // The local pointer keeps child alive after removal, so its state can still be read. The 20
  // frames below run well past the 0.1 s timer.
  parent->removeFromParent(true);
  EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(child->isScheduled("t"));
  EXPECT_FALSE(child->isRunning());
  frames(20);
  EXPECT_EQ(fired, 0);
}

TEST_F(TreeTest, ANodeRemovingASiblingDuringTheFrameIsSafe) {
  auto scene = runScene();
  auto a = Node::create();
  auto b = Node::create();
  scene->addChild(a);
  scene->addChild(b);
  Handle<Node> hb = b;
  // Captures the handle, not the shared pointer, which would keep b alive and defeat the check. b
  // still has a running action when it is removed.
  a->runAction(CallFunc::create([hb] {
    if (Node* n = hb.get()) n->removeFromParent();
  }));
  b->runAction(MoveBy::create(1, {10, 0}));
  b.reset();
  frames(2);
  EXPECT_FALSE(hb);
  EXPECT_EQ(scene->getChildrenCount(), 1u);
}

}  // namespace
