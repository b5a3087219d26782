// Event dispatch: listeners asked front-most node first; a claimed touch goes on to its
// claimer only; switched-off listeners and a switched-off dispatcher deliver nothing.
#include "engine/core/events.h"

#include <algorithm>
#include <functional>

#include "engine/core/director.h"
#include "engine/scene/layer.h"

namespace engine {
namespace {
// Every node of the tree in drawing order, invisible ones included.
void order(Node& n, std::vector<Node*>& out, std::vector<float>& gz) {
  // Relies on the children being sorted by local z. Those below 0 are visited before their parent
  // and the rest after it: children at -1, 0 and 2 give -1, parent, 0, 2.
  auto kids = n.sortedChildren();
  size_t i = 0;
  for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) order(*kids[i], out, gz);
  out.push_back(&n);
  // gz runs parallel to out: the entry at an index is the global z of the node at that index.
  gz.push_back(n.getGlobalZOrder());
  for (; i < kids.size(); ++i) order(*kids[i], out, gz);
}
}  // namespace

std::shared_ptr<EventListenerTouchOneByOne> EventListenerTouchOneByOne::create() {
  return std::make_shared<EventListenerTouchOneByOne>();
}
std::shared_ptr<EventListenerKeyboard> EventListenerKeyboard::create() {
  return std::make_shared<EventListenerKeyboard>();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(
    const std::shared_ptr<EventListener>& l, Node* node) {
  // A listener is registered at most once. Adding it again does nothing until a removal has
  // cleared registered_.
  if (!l || !node || l->registered_) return;
  l->node_ = node->handle();
  l->registered_ = true;
  listeners_.push_back(l);
}

void EventDispatcher::removeEventListener(EventListener* l) {
  // The pointer is only compared, never followed, so one that is not in the list is simply
  // ignored.
  auto it = std::find_if(listeners_.begin(), listeners_.end(),
                         [l](const auto& p) { return p.get() == l; });
  if (it == listeners_.end()) return;
  (*it)->registered_ = false;
  listeners_.erase(it);
}

void EventDispatcher::removeEventListenersForNode(Node* node) {
  std::erase_if(listeners_, [node](const auto& l) {
    if (l->node_.get() != node) return false;
    // Clearing the flag matters as well as erasing: a dispatch in progress walks its own copy of
    // the list and checks registered_ to skip listeners removed meanwhile.
    l->registered_ = false;
    return true;
  });
}

void EventDispatcher::removeAllEventListeners() {
  for (auto& l : listeners_) l->registered_ = false;
  listeners_.clear();
}

void EventDispatcher::prune() {
  // A handle reads as null once its node is gone, and such listeners can no longer be placed in
  // the scene.
  std::erase_if(listeners_, [](const auto& l) { return !l->node_; });
}

// Builds a fresh list on each dispatch by ranking every listener by where its node is drawn. The
// returned shared pointers keep the listeners alive while handlers add or remove others.
std::vector<std::shared_ptr<EventListener>> EventDispatcher::orderedListeners() {
  prune();
  std::vector<std::shared_ptr<EventListener>> out;
  Scene* scene = Director::getInstance()->getRunningScene();
  if (!scene || listeners_.empty()) return out;
  std::vector<Node*> nodes;
  std::vector<float> gz;
  order(*scene, nodes, gz);
  // Drawing order with global z on top; front-most is last drawn.
  std::vector<size_t> idx(nodes.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  // Sorts indices rather than nodes, and stably, so nodes of equal global z keep their tree order.
  // Nodes A, B, C with global z 1, 0, 0 come out as B, C, A, which makes A front-most.
  std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) { return gz[a] < gz[b]; });
  std::vector<std::pair<size_t, std::shared_ptr<EventListener>>> ranked;
  for (auto& l : listeners_) {
    Node* n = l->node_.get();
    // Nodes that are not running are left out here, and running ones outside the current scene's
    // tree find no match in the loop below.
    if (!n || !n->isRunning()) continue;
    for (size_t r = 0; r < idx.size(); ++r) {
      if (nodes[idx[r]] == n) {
        ranked.emplace_back(r, l);
        break;
      }
    }
  }
  // Highest rank first, so front-most first. Being stable, it keeps listeners on the same node in
  // the order they were added.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (auto& [r, l] : ranked) out.push_back(l);
  return out;
}

void EventDispatcher::touchBegan(int id, Vec2 loc) {
  dispatchTouch(Phase::Began, id, loc);
}
void EventDispatcher::touchMoved(int id, Vec2 loc) {
  dispatchTouch(Phase::Moved, id, loc);
}
void EventDispatcher::touchEnded(int id, Vec2 loc) {
  dispatchTouch(Phase::Ended, id, loc);
}
void EventDispatcher::touchCancelled(int id, Vec2 loc) {
  dispatchTouch(Phase::Cancelled, id, loc);
}

void EventDispatcher::dispatchTouch(Phase ph, int id, Vec2 loc) {
  auto it =
      std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
  if (ph == Phase::Began) {
    // A second begin for an id still being tracked replaces the old touch, so an id occurs once in
    // touches_.
    if (it != touches_.end()) touches_.erase(it);
    Touch t;
    t.id = id;
    t.location = t.previous = loc;
    touches_.push_back(t);
    it = touches_.end() - 1;
  } else {
    if (it == touches_.end()) return;  // a move or end of a touch that never began
    // The old location moves to previous first. A touch at (10, 10) that moves to (14, 10) reports
    // previous (10, 10) and location (14, 10).
    it->previous = it->location;
    it->location = loc;
  }
  // Handlers get a pointer to this copy, since the entry is erased for an end or cancel, and a
  // handler that starts another dispatch could change touches_.
  Touch touch = *it;
  if (ph == Phase::Ended || ph == Phase::Cancelled) touches_.erase(it);

  Event ev;
  auto listeners = orderedListeners();
  for (auto& base : listeners) {
    auto* l = dynamic_cast<EventListenerTouchOneByOne*>(base.get());
    // A listener removed, or whose node went, during this dispatch is not called again.
    if (!l || !l->registered_ || !l->node_) continue;
    auto claim = std::find(l->claimed_.begin(), l->claimed_.end(), id);
    // Worked out again for each listener, so a handler that switches off the dispatcher or a later
    // listener takes effect within this same dispatch.
    bool live = enabled_ && l->isEnabled();
    if (ph == Phase::Began) {
      // Drops a claim left over from an earlier touch with the same id, so the new touch must be
      // claimed afresh.
      if (claim != l->claimed_.end()) l->claimed_.erase(claim);
      if (!live || !l->onTouchBegan) continue;
      if (l->onTouchBegan(&touch, &ev)) {
        l->claimed_.push_back(id);
        // Listeners further back are not asked and so hold no claim on this touch. Without
        // swallowing, several listeners can claim the same touch and each gets its moves and end.
        if (l->swallow_) break;
      }
      continue;
    }
    if (claim == l->claimed_.end()) continue;
    // Released before the live check, so a listener switched off in mid-touch does not keep the
    // claim after the touch is over.
    if (ph != Phase::Moved) l->claimed_.erase(claim);
    if (!live) continue;
    if (ph == Phase::Moved && l->onTouchMoved) l->onTouchMoved(&touch, &ev);
    if (ph == Phase::Ended && l->onTouchEnded) l->onTouchEnded(&touch, &ev);
    if (ph == Phase::Cancelled && l->onTouchCancelled) l->onTouchCancelled(&touch, &ev);
  }
}

void EventDispatcher::dispatchKey(KeyCode k, bool pressed) {
  if (!enabled_) return;
  Event ev;
  for (auto& base : orderedListeners()) {
    auto* l = dynamic_cast<EventListenerKeyboard*>(base.get());
    // enabled_ is tested again inside the loop because a key handler may switch the dispatcher
    // off, for example by starting a transition.
    if (!l || !l->registered_ || !l->node_ || !l->isEnabled() || !enabled_) continue;
    auto& handler = pressed ? l->onKeyPressed : l->onKeyReleased;
    if (handler) handler(k, &ev);
  }
}

void EventDispatcher::keyPressed(KeyCode k) {
  dispatchKey(k, true);
}
void EventDispatcher::keyReleased(KeyCode k) {
  dispatchKey(k, false);
}

}  // namespace engine
