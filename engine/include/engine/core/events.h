// Touches and keys: single-touch listeners (a listener that claims a touch gets its moves, end
// and cancel) and keyboard listeners, asked front-most node first, each with an on/off switch,
// and a dispatcher that can be switched off as a whole.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/handle.h"
#include "engine/scene/touch.h"

namespace engine {

class Node;

class Event {};

enum class KeyCode : int { None = 0, Back = 6, Escape = 6, Menu = 15, Enter = 35, Space = 59 };

class EventListener {
 public:
  virtual ~EventListener() = default;
  void setEnabled(bool e) { enabled_ = e; }
  bool isEnabled() const { return enabled_; }

 private:
  friend class EventDispatcher;
  bool enabled_ = true;
  bool registered_ = false;
  Handle<Node> node_;
};

class EventListenerTouchOneByOne : public EventListener {
 public:
  static std::shared_ptr<EventListenerTouchOneByOne> create();
  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;
  // A swallowing listener that claims a touch hides it from the listeners behind it.
  void setSwallowTouches(bool s) { swallow_ = s; }

 private:
  friend class EventDispatcher;
  bool swallow_ = false;
  std::vector<int> claimed_;
};

class EventListenerKeyboard : public EventListener {
 public:
  static std::shared_ptr<EventListenerKeyboard> create();
  std::function<void(KeyCode, Event*)> onKeyPressed;
  std::function<void(KeyCode, Event*)> onKeyReleased;
};

class EventDispatcher {
 public:
  // The listener lives while its node does; it is asked in the node's drawing order.
  void addEventListenerWithSceneGraphPriority(const std::shared_ptr<EventListener>& l, Node* node);
  void removeEventListener(EventListener* l);
  void removeEventListenersForNode(Node* node);
  void removeAllEventListeners();
  void setEnabled(bool e) { enabled_ = e; }
  bool isEnabled() const { return enabled_; }

  // Called by the platform layer with design-space points; id names the finger.
  void touchBegan(int id, Vec2 location);
  void touchMoved(int id, Vec2 location);
  void touchEnded(int id, Vec2 location);
  void touchCancelled(int id, Vec2 location);
  void keyPressed(KeyCode k);
  void keyReleased(KeyCode k);

 private:
  enum class Phase { Began, Moved, Ended, Cancelled };
  void dispatchTouch(Phase ph, int id, Vec2 location);
  void dispatchKey(KeyCode k, bool pressed);
  std::vector<std::shared_ptr<EventListener>> orderedListeners();
  void prune();

  bool enabled_ = true;
  std::vector<std::shared_ptr<EventListener>> listeners_;
  std::vector<Touch> touches_;
};

}  // namespace engine
