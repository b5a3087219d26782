// Action bases: an action runs on a node, is stepped once a frame and maps its elapsed time to
// t = elapsed / duration in [0, 1]; a duration of 0 does its whole change on its first step.
#pragma once

#include <memory>

namespace engine {

class Node;

class Action : public std::enable_shared_from_this<Action> {
 public:
  static constexpr int kInvalidTag = -1;
  virtual ~Action() = default;

  virtual void startWithTarget(Node* target);
  virtual void stop();
  virtual void step(float dt) = 0;
  virtual void update(float t) = 0;
  virtual bool isDone() const = 0;
  virtual std::shared_ptr<Action> clone() const = 0;

  Node* getTarget() const { return target_; }
  int getTag() const { return tag_; }
  void setTag(int t) { tag_ = t; }
  bool isStopped() const { return stopped_; }

 protected:
  Node* target_ = nullptr;  // the node owns its actions, so this never outlives it
  int tag_ = kInvalidTag;
  bool stopped_ = true;
};

// An action with a duration (possibly 0).
class ActionInterval : public Action {
 public:
  explicit ActionInterval(float duration = 0) : duration_(duration < 0 ? 0 : duration) {}
  float getDuration() const { return duration_; }
  double getElapsed() const { return elapsed_; }
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  std::shared_ptr<ActionInterval> cloneInterval() const {
    return std::static_pointer_cast<ActionInterval>(clone());
  }

 protected:
  float duration_;
  double elapsed_ = 0;
};

// An action whose change happens once, when it is first updated.
class ActionInstant : public ActionInterval {
 public:
  ActionInstant() : ActionInterval(0) {}
  void startWithTarget(Node* target) override;
  void update(float t) override;
  virtual void execute() = 0;

 private:
  bool done_ = false;
};

using ActionPtr = std::shared_ptr<Action>;
using IntervalPtr = std::shared_ptr<ActionInterval>;

}  // namespace engine
