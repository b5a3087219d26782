// Node: tree, transforms, boxes, lifecycle, and the node's share of actions and timers.
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/scene/action.h"

namespace engine {
namespace {
// Grows with each attachment, so among children of equal z the later one is drawn on top.
uint64_t nextArrival() {
  static uint64_t n = 0;
  return ++n;
}
constexpr double kTimeEpsilon = 1e-4;
}  // namespace

std::shared_ptr<Node> Node::create() {
  return std::make_shared<Node>();
}

Node::Node() = default;

Node::~Node() {
  // Children may be held elsewhere and outlive this node; their back pointer must not dangle.
  for (auto& c : children_) c->parent_ = nullptr;
}

// --- tree

void Node::addChild(const std::shared_ptr<Node>& child) {
  // The null checks are needed here because the child is read before the full overload can turn it
  // away.
  addChild(child, child ? child->localZ_ : 0, child ? child->tag_ : kInvalidTag);
}

void Node::addChild(const std::shared_ptr<Node>& child, int localZ) {
  addChild(child, localZ, child ? child->tag_ : kInvalidTag);
}

void Node::addChild(const std::shared_ptr<Node>& child, int localZ, int tag) {
  if (!child) return;
  // A node sits in one child list at a time: to move it, remove it from its old parent first.
  if (child->parent_ || child.get() == this) {
    log("engine: addChild: the node already has a parent; ignored");
    return;
  }
  child->parent_ = this;
  child->localZ_ = localZ;
  child->tag_ = tag;
  child->arrival_ = nextArrival();
  children_.push_back(child);
  drawOrderStale_ = true;
  // Comes last, so that code run on entering already finds the parent and the child list set up.
  // Under a parent that is not running, the child enters when the parent does.
  if (running_) child->onEnter();
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return;
  std::shared_ptr<Node> keep = *it;  // lives until the end of this call
  // The child leaves and cleans up while parent_ is still set, so its handlers can still reach the
  // parent.
  if (keep->running_) keep->onExit();
  if (cleanup) keep->cleanup();
  keep->parent_ = nullptr;
  // Searched again because onExit and cleanup may have changed children_, which would make the
  // first iterator stale.
  children_.erase(std::find(children_.begin(), children_.end(), keep));
  drawOrderStale_ = true;
}

// Unlinks without onExit or cleanup, so the child stays running with its actions and timers. The
// caller must hold a reference, or the erase may destroy it. adoptRunningChild is the other half
// and calls no onEnter.
void Node::detachKeepingRunning(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return;
  (*it)->parent_ = nullptr;
  children_.erase(it);
  drawOrderStale_ = true;
}

void Node::adoptRunningChild(const std::shared_ptr<Node>& child, int localZ) {
  if (!child || child->parent_) return;
  child->parent_ = this;
  child->localZ_ = localZ;
  child->arrival_ = nextArrival();
  children_.push_back(child);
  drawOrderStale_ = true;
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  // Walks a copy, since removeChild erases from children_.
  auto kids = children_;
  for (auto& c : kids) removeChild(c.get(), cleanup);
}

// Searches direct children only; with duplicate tags the one added first wins.
Node* Node::getChildByTag(int tag) const {
  for (const auto& c : children_)
    if (c->tag_ == tag) return c.get();
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

// The returned pointers own the children, so the list stays usable while the tree changes.
std::vector<std::shared_ptr<Node>> Node::sortedChildren() const {
  std::vector<std::shared_ptr<Node>> kids;
  kids.reserve(children_.size());
  for (Node* c : childrenInDrawOrder()) kids.push_back(c->shared_from_this());
  return kids;
}

// Rebuilt only after a change to the child list or its order. The reference is to the node's own
// cache, which the next rebuild overwrites.
const std::vector<Node*>& Node::childrenInDrawOrder() const {
  if (!drawOrderStale_) return drawOrder_;
  drawOrder_.clear();
  for (const auto& c : children_) drawOrder_.push_back(c.get());
  // Arrival numbers are unique, so the order is total and the sort need not be stable.
  std::sort(drawOrder_.begin(), drawOrder_.end(), [](const Node* a, const Node* b) {
    // Children A, B and C added in that order with z 1, 0 and 0 come out as B, C, A.
    if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
    return a->arrival_ < b->arrival_;
  });
  drawOrderStale_ = false;
  return drawOrder_;
}

// --- transforms

AffineTransform Node::nodeToParentTransform() const {
  float rad = degToRad(rotation_);
  float cs = std::cos(rad), sn = std::sin(rad);
  AffineTransform m;
  m.a = cs * scaleX_;
  // At 90 degrees and scale 1 the point (1, 0) goes to (0, -1).
  m.b = -sn * scaleX_;
  m.c = sn * scaleY_;
  m.d = cs * scaleY_;
  Vec2 ap = getAnchorPointInPoints();
  // Puts the anchor point exactly on position_: with the anchor at (50, 25), position (200, 100)
  // and no turn or scale, the origin lands at (150, 75).
  Vec2 t = position_ - Vec2(m.a * ap.x + m.c * ap.y, m.b * ap.x + m.d * ap.y);
  // Adding the anchor back puts that origin at (200, 100), while turns still go round the anchor.
  if (ignoreAnchorForPosition_) t += ap;
  m.tx = t.x;
  m.ty = t.y;
  return m;
}

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform t = nodeToParentTransform();
  // Each ancestor multiplies from the left, so the node's own transform is applied first and the
  // root's last.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

Vec2 Node::convertTouchToNodeSpace(const Touch& t) const {
  return convertToNodeSpace(t.location);
}
// The box is in the parent's space and covers the content size only, not the children.
Rect Node::getBoundingBox() const {
  return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

// --- lifecycle

void Node::onEnter() {
  // Set before the children enter, so a child added by another's onEnter is entered by addChild
  // itself. The loop runs over a copy and passes over that child, and over any that was removed
  // meanwhile.
  running_ = true;
  auto kids = children_;
  for (auto& c : kids)
    if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onExit() {
  running_ = false;
  auto kids = children_;
  for (auto& c : kids)
    if (c->running_) c->onExit();
}

// Ends actions and timers in the whole subtree but leaves the tree itself as it is.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  auto kids = children_;
  for (auto& c : kids) c->cleanup();
}

// --- actions

std::shared_ptr<Action> Node::runAction(const std::shared_ptr<Action>& action) {
  if (!action) return nullptr;
  if (!action->isStopped()) {
    // Already running somewhere: take it off there first so one object is stepped once.
    if (Node* other = action->getTarget()) other->stopAction(action.get());
  }
  // Must follow the stop above: stopping sets the action's stopped flag and starting clears it.
  action->startWithTarget(this);
  actions_.push_back(action);
  return action;
}

void Node::stopAllActions() {
  // The list is emptied before any stop() runs, so a stop() that reaches back into this node does
  // not disturb the loop.
  auto acts = std::move(actions_);
  actions_.clear();
  for (auto& a : acts) a->stop();
}

void Node::stopAction(const Action* action) {
  auto it = std::find_if(actions_.begin(), actions_.end(),
                         [action](const auto& a) { return a.get() == action; });
  if (it == actions_.end()) return;
  // The list may hold the last reference, and the action is still needed after the erase.
  auto keep = *it;
  actions_.erase(it);
  keep->stop();
}

void Node::stopActionByTag(int tag) {
  if (Action* a = getActionByTag(tag)) stopAction(a);
}

Action* Node::getActionByTag(int tag) const {
  if (tag == Action::kInvalidTag) return nullptr;
  for (const auto& a : actions_)
    if (a->getTag() == tag) return a.get();
  return nullptr;
}

size_t Node::getNumberOfRunningActions() const {
  return actions_.size();
}

void Node::stepActions(float dt) {
  if (paused_ || !running_ || actions_.empty()) return;
  auto acts = actions_;  // actions may stop, start or remove this node while they run
  for (auto& a : acts) {
    // The copy can hold actions that an earlier one has stopped or moved to another node; those
    // are passed over.
    if (a->isStopped() || a->getTarget() != this) continue;
    a->step(dt);
    // Checked again because the step itself may have stopped the action.
    if (!a->isStopped() && a->isDone()) stopAction(a.get());
  }
}

// --- timers

void Node::addTimer(TimerCallback cb, const std::string& key, float interval, bool once,
                    bool perFrame) {
  unschedule(key);  // a key names one timer: scheduling it again restarts it
  // Shared, so a timer removed during a step stays valid in the copy that step walks.
  auto t = std::make_shared<Timer>();
  t->key = key;
  t->cb = std::move(cb);
  t->interval = interval;
  t->once = once;
  t->perFrame = perFrame;
  timers_.push_back(std::move(t));
}

void Node::scheduleOnce(TimerCallback cb, float delay, const std::string& key) {
  addTimer(std::move(cb), key, delay, true, false);
}

void Node::schedule(TimerCallback cb, const std::string& key) {
  addTimer(std::move(cb), key, 0, false, true);
}

void Node::schedule(TimerCallback cb, float interval, const std::string& key) {
  // An interval of zero or less means every frame, which stepPerFrame serves instead of
  // stepTimers.
  addTimer(std::move(cb), key, interval, false, interval <= 0);
}

// Clearing alive matters as much as the erase: a step in progress walks its own copy and would
// otherwise still call the timer.
void Node::unschedule(const std::string& key) {
  for (auto it = timers_.begin(); it != timers_.end(); ++it) {
    if ((*it)->key == key) {
      (*it)->alive = false;
      timers_.erase(it);
      return;
    }
  }
}

void Node::unscheduleAllCallbacks() {
  for (auto& t : timers_) t->alive = false;
  timers_.clear();
}

bool Node::isScheduled(const std::string& key) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const auto& t) { return t->key == key; });
}

void Node::stepPerFrame(float dt) {
  if (paused_ || !running_ || timers_.empty()) return;
  // Timers scheduled by a callback are not in this copy and first run on the next call.
  auto ts = timers_;
  for (auto& t : ts)
    if (t->alive && t->perFrame) t->cb(dt);
}

void Node::stepTimers(float dt) {
  if (paused_ || !running_ || timers_.empty()) return;
  auto ts = timers_;
  for (auto& t : ts) {
    if (!t->alive || t->perFrame) continue;
    t->elapsed += dt;
    if (t->elapsed + kTimeEpsilon < t->interval) continue;
    float elapsed = static_cast<float>(t->elapsed);
    if (t->once) {
      // A one-time timer leaves the list before its callback runs, so the callback can schedule
      // the same key again.
      t->alive = false;
      auto it = std::find(timers_.begin(), timers_.end(), t);
      if (it != timers_.end()) timers_.erase(it);
    } else {
      // The overshoot carries over, which keeps the average rate: at interval 0.5 and 0.6 elapsed,
      // 0.1 remains. A timer fires once per step at most, so after a long frame the backlog is
      // worked off over the next steps.
      t->elapsed -= t->interval;
    }
    // Called last, once the timer's state is settled, since the callback may unschedule it. It
    // gets the time gathered before the subtraction, 0.6 in that case.
    t->cb(elapsed);
  }
}

}  // namespace engine
