// Touch and key dispatch: claims, priority, switches, and transitions keeping input off.
#include <gtest/gtest.h>

#include "engine/core/transition.h"
#include "test_support.h"

using namespace engine;

namespace {

// Feeds touches and keys straight into the director's EventDispatcher and records which listeners
// are called. A touch is first offered through onTouchBegan; a listener that returns true has
// claimed it and receives that finger's moves and end. Listeners are tied to a node, whose z order
// decides who is asked first and whose removal ends delivery. A listener and the dispatcher have
// separate switches, and a running transition holds the dispatcher's switch off.
class EventsTest : public testing_support::EngineTest {
 protected:
  struct Probe {
    std::shared_ptr<EventListenerTouchOneByOne> listener;
    // One letter per call, in order of arrival: b began, m moved, e ended, c cancelled.
    std::string log;
    Vec2 lastPrev;
  };
  std::unique_ptr<Probe> probe(Node* node, bool claim, const char* name) {
    auto p = std::make_unique<Probe>();
    p->listener = EventListenerTouchOneByOne::create();
    // The callbacks hold a plain pointer to the heap object, which stays put when the unique_ptr
    // is returned. The caller has to keep the Probe for as long as touches can reach its listener.
    Probe* raw = p.get();
    std::string n = name;
    p->listener->onTouchBegan = [raw, claim, n](Touch*, Event*) {
      raw->log += "b";
      return claim;
    };
    p->listener->onTouchMoved = [raw](Touch* t, Event*) {
      raw->log += "m";
      raw->lastPrev = t->getPreviousLocation();
    };
    p->listener->onTouchEnded = [raw](Touch*, Event*) { raw->log += "e"; };
    p->listener->onTouchCancelled = [raw](Touch*, Event*) { raw->log += "c"; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        p->listener, node);
    return p;
  }
  EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }
  void tap(Vec2 p) {
    dispatcher()->touchBegan(0, p);
    dispatcher()->touchMoved(0, p + Vec2(1, 1));
    dispatcher()->touchEnded(0, p + Vec2(1, 1));
  }
};

TEST_F(EventsTest, OnlyAClaimingListenerGetsMovesAndTheEnd) {
  auto scene = runScene();
  auto a = Node::create(), b = Node::create();
  scene->addChild(a);
  scene->addChild(b);
  auto pa = probe(a.get(), true, "a");
  auto pb = probe(b.get(), false, "b");
  // Neither probe is set to swallow, so both are asked, and the claim alone decides who hears the
  // rest.
  tap({10, 10});
  EXPECT_EQ(pa->log, "bme");
  EXPECT_EQ(pb->log, "b");
}

TEST_F(EventsTest, FrontMostNodeIsAskedFirstAndASwallowingClaimStopsTheRest) {
  auto scene = runScene();
  auto back = Node::create(), front = Node::create();
  scene->addChild(front, 5);
  scene->addChild(back, 1);
  std::string order;
  for (auto [node, name] : {std::pair{back.get(), 'B'}, std::pair{front.get(), 'F'}}) {
    auto l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    // name is a structured binding, which a C++17 lambda cannot capture directly, so the capture
    // makes a copy of it.
    l->onTouchBegan = [&order, name = name](Touch*, Event*) {
      order += name;
      return name == 'F';
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
  }
  dispatcher()->touchBegan(0, {1, 1});
  EXPECT_EQ(order, "F");
  // Only the z order changes: front drops from 5 to 0, behind back at 1. The next touch therefore
  // asks B, which declines, then F, giving FBF. Finger 0 is lifted before it is pressed again.
  front->setLocalZOrder(0);
  dispatcher()->touchEnded(0, {1, 1});
  dispatcher()->touchBegan(0, {1, 1});
  EXPECT_EQ(order, "FBF");
}

TEST_F(EventsTest, DisabledListenerAndDisabledDispatcherDeliverNothing) {
  auto scene = runScene();
  auto p = probe(scene.get(), true, "s");
  p->listener->setEnabled(false);
  tap({1, 1});
  EXPECT_EQ(p->log, "");
  p->listener->setEnabled(true);
  // The listener is on again here, so silence now comes from the dispatcher's own switch.
  dispatcher()->setEnabled(false);
  tap({1, 1});
  EXPECT_EQ(p->log, "");
  dispatcher()->setEnabled(true);
  tap({1, 1});
  EXPECT_EQ(p->log, "bme");
}

TEST_F(EventsTest, ListenerDisabledMidDragMissesTheRestUntilSwitchedBackOn) {
  auto scene = runScene();
  auto p = probe(scene.get(), true, "s");
  dispatcher()->touchBegan(0, {1, 1});
  dispatcher()->touchMoved(0, {2, 2});
  p->listener->setEnabled(false);
  // This move is lost, but the claim made at touchBegan survives: the log has b and m from before,
  // then m and e once the listener is back on.
  dispatcher()->touchMoved(0, {3, 3});
  p->listener->setEnabled(true);
  dispatcher()->touchMoved(0, {4, 4});
  dispatcher()->touchEnded(0, {4, 4});
  EXPECT_EQ(p->log, "bmme");
  // The claim ended with the touch, even though one move was missed.
  p->listener->setEnabled(false);
  dispatcher()->touchBegan(0, {1, 1});
  dispatcher()->touchEnded(0, {1, 1});
  EXPECT_EQ(p->log, "bmme");
}

TEST_F(EventsTest, MovesCarryThePreviousLocation) {
  auto scene = runScene();
  Vec2 prev, now;
  auto l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [](Touch*, Event*) { return true; };
  l->onTouchMoved = [&](Touch* t, Event*) {
    prev = t->getPreviousLocation();
    now = t->getLocation();
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(l, scene.get());
  dispatcher()->touchBegan(0, {1, 1});
  dispatcher()->touchMoved(0, {5, 6});
  dispatcher()->touchMoved(0, {9, 9});
  // The previous point is that of the move before, 5,6, not the 1,1 where the touch began.
  EXPECT_EQ(prev, Vec2(5, 6));
  EXPECT_EQ(now, Vec2(9, 9));
}

TEST_F(EventsTest, ListenerOfARemovedNodeIsGone) {
  auto scene = runScene();
  auto n = Node::create();
  scene->addChild(n);
  auto p = probe(n.get(), true, "n");
  n->removeFromParent();
  // Drops the test's own reference, so the node can be destroyed while the probe still keeps the
  // listener alive.
  n.reset();
  tap({1, 1});
  EXPECT_EQ(p->log, "");
}

TEST_F(EventsTest, KeyListenersHearTheBackKey) {
  auto scene = runScene();
  std::vector<KeyCode> keys;
  auto l = EventListenerKeyboard::create();
  l->onKeyReleased = [&](KeyCode k, Event*) { keys.push_back(k); };
  dispatcher()->addEventListenerWithSceneGraphPriority(l, scene.get());
  // No onKeyPressed is set, so the press has to pass without calling an empty function.
  dispatcher()->keyPressed(KeyCode::Back);
  dispatcher()->keyReleased(KeyCode::Back);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(static_cast<int>(keys[0]), 6);
}

TEST_F(EventsTest, TransitionKeepsInputOffWhileItRunsAndStartsTheSceneAtOnce) {
  runScene();
  auto next = Scene::create();
  next->setName("Next");
  int fired = 0;
  // Due at frame 30 of the new scene's clock. By frame 31 it has fired while the 60-frame fade
  // still blocks input; by frame 61 the fade is over and the dispatcher is on again.
  next->scheduleOnce([&](float) { ++fired; }, 0.5f, "t");
  Director::getInstance()->replaceScene(TransitionFade::create(1.0f, next));
  frames(1);
  EXPECT_FALSE(dispatcher()->isEnabled());
  EXPECT_TRUE(next->isRunning());
  frames(30);
  EXPECT_EQ(fired, 1);  // counted from the start of the transition
  EXPECT_FALSE(dispatcher()->isEnabled());
  frames(30);
  EXPECT_TRUE(dispatcher()->isEnabled());
  EXPECT_EQ(Director::getInstance()->getRunningScene(), next.get());
}

TEST_F(EventsTest, ReplacingTheSceneDestroysTheOldOneWithEverythingInIt) {
  auto old = runScene();
  auto child = Node::create();
  old->addChild(child);
  // A Handle does not keep the node alive and turns false once it is destroyed. child and old are
  // released below for the same reason: a shared_ptr left in the test would hold the node.
  Handle<Node> h = child;
  child.reset();
  old.reset();
  Director::getInstance()->replaceScene(Scene::create());
  frames(1);
  EXPECT_FALSE(h);
}

}  // namespace

namespace {

TEST_F(EventsTest, AListenerWhoseNodeWentEarlierInTheSameDispatchIsNotCalled) {
  auto scene = runScene();
  auto front = Node::create();
  scene->addChild(front, 5);
  {
    // The inner scope releases this shared_ptr, so that removing the child can destroy the node in
    // the middle of a dispatch.
    auto back = Node::create();
    scene->addChild(back, 1);
  }
  Node* back = scene->getChildren().back().get();
  bool backCalled = false;
  auto backListener = EventListenerTouchOneByOne::create();
  backListener->onTouchBegan = [&backCalled](Touch*, Event*) { return backCalled = true; };
  auto backKeys = EventListenerKeyboard::create();
  backKeys->onKeyPressed = [&backCalled](KeyCode, Event*) { backCalled = true; };
  dispatcher()->addEventListenerWithSceneGraphPriority(backListener, back);
  dispatcher()->addEventListenerWithSceneGraphPriority(backKeys, back);

  // The front listener's answer removes the node behind it, which nothing else holds.
  auto frontListener = EventListenerTouchOneByOne::create();
  frontListener->onTouchBegan = [&scene, back](Touch*, Event*) {
    scene->removeChild(back);
    // Not claiming lets the dispatch go on towards the listener of the node just removed, which is
    // the case under test.
    return false;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(frontListener, front.get());
  dispatcher()->touchBegan(0, {1, 1});
  EXPECT_FALSE(backCalled);
  EXPECT_EQ(scene->getChildren().size(), 1u);
}

TEST_F(EventsTest, EachFingerKeepsItsIdAndItsOwnPreviousLocation) {
  auto scene = runScene();
  auto node = Node::create();
  scene->addChild(node);
  std::vector<std::pair<int, Vec2>> moves;
  auto l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [](Touch*, Event*) { return true; };
  l->onTouchMoved = [&moves](Touch* t, Event*) {
    moves.push_back({t->id, t->getPreviousLocation()});
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(l, node.get());
  dispatcher()->touchBegan(3, {10, 10});
  dispatcher()->touchBegan(8, {50, 50});
  dispatcher()->touchMoved(8, {60, 60});
  dispatcher()->touchMoved(3, {20, 20});
  // Finger 8 moves first, so a previous point shared between fingers would give finger 3 the value
  // 60,60 instead of its own 10,10.
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].first, 8);
  EXPECT_EQ(moves[0].second, Vec2(50, 50));
  EXPECT_EQ(moves[1].first, 3);
  EXPECT_EQ(moves[1].second, Vec2(10, 10));
}

}  // namespace
