// Node: the scene-graph element. Owns its children, its running actions and its timers;
// knows its transform to the parent and the world, its box, its z-orders and its lifecycle.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/scene/handle.h"
#include "engine/scene/touch.h"

namespace engine {

class Action;
class Renderer;

using TimerCallback = std::function<void(float)>;

class Node : public std::enable_shared_from_this<Node> {
 public:
  static constexpr int kInvalidTag = -1;

  static std::shared_ptr<Node> create();
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- properties
  virtual void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }

  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  Vec2 getAnchorPoint() const { return anchor_; }
  Vec2 getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  }
  // Layers and scenes: the position names the bottom-left corner, whatever the anchor.
  void setIgnoreAnchorPointForPosition(bool v) { ignoreAnchorForPosition_ = v; }

  virtual void setContentSize(Size s) { contentSize_ = s; }
  Size getContentSize() const { return contentSize_; }

  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
  }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  // Degrees; positive turns clockwise on screen.
  void setRotation(float deg) { rotation_ = deg; }
  float getRotation() const { return rotation_; }

  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }

  // A node's own opacity; it does not cascade to children.
  virtual void setOpacity(uint8_t o) { opacity_ = o; }
  uint8_t getOpacity() const { return opacity_; }
  virtual void setColor(Color3B c) { color_ = c; }
  Color3B getColor() const { return color_; }

  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& getName() const { return name_; }

  void setLocalZOrder(int z) {
    if (localZ_ == z) return;
    localZ_ = z;
    if (parent_) parent_->drawOrderStale_ = true;
  }
  int getLocalZOrder() const { return localZ_; }
  void setGlobalZOrder(float z) { globalZ_ = z; }
  float getGlobalZOrder() const { return globalZ_; }

  // --- tree
  void addChild(const std::shared_ptr<Node>& child);
  void addChild(const std::shared_ptr<Node>& child, int localZ);
  void addChild(const std::shared_ptr<Node>& child, int localZ, int tag);
  // Removing stops the node's (and its children's) actions and timers when cleanup is true,
  // and destroys it unless something else still holds it.
  void removeFromParent(bool cleanup = true);
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  const std::vector<std::shared_ptr<Node>>& getChildren() const { return children_; }
  size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  // Children in drawing order: by local z, ties by order of adding.
  std::vector<std::shared_ptr<Node>> sortedChildren() const;
  // The same order without taking a hold on them; sorted again only after a child or a local z
  // changed. Valid until the children change.
  const std::vector<Node*>& childrenInDrawOrder() const;

  // --- transforms and boxes
  AffineTransform nodeToParentTransform() const;
  AffineTransform nodeToWorldTransform() const;
  AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
  Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
  Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
  // The "AR" forms measure from the anchor point instead of the bottom-left corner.
  Vec2 convertToNodeSpaceAR(Vec2 world) const {
    return convertToNodeSpace(world) - getAnchorPointInPoints();
  }
  Vec2 convertToWorldSpaceAR(Vec2 local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
  }
  Vec2 convertTouchToNodeSpace(const Touch& t) const;
  // The content rectangle under the node-to-parent transform, in the parent's space.
  Rect getBoundingBox() const;

  // --- actions
  std::shared_ptr<Action> runAction(const std::shared_ptr<Action>& action);
  void stopAllActions();
  void stopAction(const Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  size_t getNumberOfRunningActions() const;

  // --- timers: one-shot and repeating timers and per-frame callbacks, keyed by name
  void scheduleOnce(TimerCallback cb, float delay, const std::string& key);
  void schedule(TimerCallback cb, const std::string& key);  // every frame
  void schedule(TimerCallback cb, float interval, const std::string& key);
  void unschedule(const std::string& key);
  // Every timer and per-frame callback of this node; its actions go on.
  void unscheduleAllCallbacks();
  bool isScheduled(const std::string& key) const;

  // --- lifecycle
  virtual void onEnter();
  virtual void onExit();
  // Stops actions and timers of this node and its children.
  virtual void cleanup();
  bool isRunning() const { return running_; }
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }

  // --- frame stepping (the director calls these)
  void stepActions(float dt);
  void stepPerFrame(float dt);
  void stepTimers(float dt);

  // --- drawing: a node draws itself with the given node-to-world (or render-target) transform.
  virtual void draw(Renderer&, const AffineTransform&) {}

  // A weak handle to this node.
  template <class T = Node>
  Handle<T> handle() {
    return Handle<T>(std::static_pointer_cast<T>(shared_from_this()));
  }

 protected:
  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  bool visible_ = true;
  uint8_t opacity_ = 255;
  Color3B color_;
  int tag_ = kInvalidTag;
  std::string name_;
  int localZ_ = 0;
  float globalZ_ = 0;
  bool ignoreAnchorForPosition_ = false;

 protected:
  // Transitions hand running scenes over without an exit and a fresh enter.
  void adoptRunningChild(const std::shared_ptr<Node>& child, int localZ);
  void detachKeepingRunning(Node* child);

 private:
  void addTimer(TimerCallback cb, const std::string& key, float interval, bool once, bool perFrame);
  friend class Director;
  struct Timer {
    std::string key;
    TimerCallback cb;
    float interval = 0;  // 0 with perFrame: every frame
    double elapsed = 0;
    bool once = false;
    bool perFrame = false;
    bool alive = true;
  };

  std::vector<std::shared_ptr<Node>> children_;
  mutable std::vector<Node*> drawOrder_;
  mutable bool drawOrderStale_ = true;
  Node* parent_ = nullptr;
  uint64_t arrival_ = 0;
  bool running_ = false;
  bool paused_ = false;
  std::vector<std::shared_ptr<Action>> actions_;
  std::vector<std::shared_ptr<Timer>> timers_;
};

// Creates T with its arguments and runs its init(); nullptr when init() fails.
template <class T, class... Args>
std::shared_ptr<T> makeNode(Args&&... args) {
  auto n = std::make_shared<T>();
  if (!n->init(std::forward<Args>(args)...)) return nullptr;
  return n;
}

}  // namespace engine
