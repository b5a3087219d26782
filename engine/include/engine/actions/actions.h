// The concrete actions: moves, scales, rotations, fades, visibility, callbacks, compositions,
// jumps, easing and progress.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/action.h"

namespace engine {

// Changes a node over time or in one go, and combines such actions into larger ones. Interval
// actions that begin from the node's own state take it in startWithTarget and work from it in
// update, so they must be started before they are updated. Instant actions do their work in
// execute. Sequences, spawns, repeats and eases hold inner actions and pass starting, stopping and
// progress on to them. An action carries the state of its run, so clone builds a fresh one from
// the creation arguments, copying inner actions too, and leaves the captured start behind.
class MoveTo : public ActionInterval {
 public:
  static std::shared_ptr<MoveTo> create(float d, Vec2 to);
  MoveTo(float d, Vec2 to) : ActionInterval(d), to_(to) {}
  void startWithTarget(Node* t) override;
  void update(float t) override;
  ActionPtr clone() const override { return create(duration_, to_); }

 protected:
  Vec2 from_, to_;
};

// The offset counts from where the node stands when the action starts: run twice with (10, 0) from
// x = 5 it ends at 25, whereas a second MoveTo to the same point moves nothing.
class MoveBy : public ActionInterval {
 public:
  static std::shared_ptr<MoveBy> create(float d, Vec2 by);
  MoveBy(float d, Vec2 by) : ActionInterval(d), by_(by) {}
  void startWithTarget(Node* t) override;
  void update(float t) override;
  ActionPtr clone() const override { return create(duration_, by_); }

 private:
  Vec2 from_, by_;
};

class ScaleTo : public ActionInterval {
 public:
  static std::shared_ptr<ScaleTo> create(float d, float s);
  static std::shared_ptr<ScaleTo> create(float d, float sx, float sy);
  ScaleTo(float d, float sx, float sy) : ActionInterval(d), toX_(sx), toY_(sy) {}
  void startWithTarget(Node* t) override;
  void update(float t) override;
  ActionPtr clone() const override { return create(duration_, toX_, toY_); }

 private:
  float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

class ScaleBy : public ActionInterval {
 public:
  static std::shared_ptr<ScaleBy> create(float d, float s);
  static std::shared_ptr<ScaleBy> create(float d, float sx, float sy);
  ScaleBy(float d, float sx, float sy) : ActionInterval(d), byX_(sx), byY_(sy) {}
  void startWithTarget(Node* t) override;
  void update(float t) override;
  ActionPtr clone() const override { return create(duration_, byX_, byY_); }

 private:
  float fromX_ = 1, fromY_ = 1, byX_, byY_;
};

// Takes the shorter way round: from 0, rotating to 355 turns 5 degrees back.
class RotateTo : public ActionInterval {
 public:
  static std::shared_ptr<RotateTo> create(float d, float deg);
  RotateTo(float d, float deg) : ActionInterval(d), to_(deg) {}
  void startWithTarget(Node* t) override;
  void update(float t) override;
  ActionPtr clone() const override { return create(duration_, to_); }

 private:
  // diff_ is the signed shorter turn, known only once from_ has been read: from 350 to 10 it is
  // 20, not -340.
  float from_ = 0, to_, diff_ = 0;
};

// Keeps no shortened difference as RotateTo does; by_ is the whole turn, so 720 means two full
// rounds.
class RotateBy : public ActionInterval {
 public:
  static std::shared_ptr<RotateBy> create(float d, float deg);
  RotateBy(float d, float deg) : ActionInterval(d), by_(deg) {}
  void startWithTarget(Node* t) override;
  void update(float t) override;
  ActionPtr clone() const override { return create(duration_, by_); }

 private:
  float from_ = 0, by_;
};

class FadeTo : public ActionInterval {
 public:
  static std::shared_ptr<FadeTo> create(float d, uint8_t opacity);
  FadeTo(float d, uint8_t o) : ActionInterval(d), to_(o) {}
  void startWithTarget(Node* t) override;
  void update(float t) override;
  ActionPtr clone() const override { return create(duration_, to_); }

 private:
  uint8_t from_ = 255, to_;
};
// Not an action type of its own but a FadeTo towards 255. It does not make the node transparent
// first, so one already at full opacity shows no change.
struct FadeIn {
  static std::shared_ptr<FadeTo> create(float d) { return FadeTo::create(d, 255); }
};
struct FadeOut {
  static std::shared_ptr<FadeTo> create(float d) { return FadeTo::create(d, 0); }
};

// Only its duration counts: update leaves the target alone, so in a Sequence it holds back the
// actions after it.
class DelayTime : public ActionInterval {
 public:
  static std::shared_ptr<DelayTime> create(float d);
  explicit DelayTime(float d) : ActionInterval(d) {}
  void update(float) override {}
  ActionPtr clone() const override { return create(duration_); }
};

// Jumps `jumps` times of `height` while moving by `by`.
class JumpBy : public ActionInterval {
 public:
  static std::shared_ptr<JumpBy> create(float d, Vec2 by, float height, int jumps);
  JumpBy(float d, Vec2 by, float h, int j) : ActionInterval(d), by_(by), height_(h), jumps_(j) {}
  void startWithTarget(Node* t) override;
  void update(float t) override;
  ActionPtr clone() const override { return create(duration_, by_, height_, jumps_); }

 private:
  Vec2 from_, by_;
  float height_;
  int jumps_;
};

// --- instant actions
class Show : public ActionInstant {
 public:
  static std::shared_ptr<Show> create();
  void execute() override;
  ActionPtr clone() const override { return create(); }
};
class Hide : public ActionInstant {
 public:
  static std::shared_ptr<Hide> create();
  void execute() override;
  ActionPtr clone() const override { return create(); }
};
class RemoveSelf : public ActionInstant {
 public:
  static std::shared_ptr<RemoveSelf> create(bool cleanup = true);
  explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
  void execute() override;
  ActionPtr clone() const override { return create(cleanup_); }

 private:
  bool cleanup_;
};
class CallFunc : public ActionInstant {
 public:
  static std::shared_ptr<CallFunc> create(std::function<void()> fn);
  explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
  void execute() override;
  // Copying the function copies what it captured by value, but captured pointers and references
  // still reach the same objects, which must outlive the clones as well.
  ActionPtr clone() const override { return create(fn_); }

 private:
  std::function<void()> fn_;
};
// Calls back with the target node.
class CallFuncN : public ActionInstant {
 public:
  static std::shared_ptr<CallFuncN> create(std::function<void(Node*)> fn);
  explicit CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
  void execute() override;
  // The node is passed in at the call, so a clone run on another node reports that node; a
  // callback that captured its node would keep naming the first one.
  ActionPtr clone() const override { return create(fn_); }

 private:
  std::function<void(Node*)> fn_;
};
class Place : public ActionInstant {
 public:
  static std::shared_ptr<Place> create(Vec2 p);
  explicit Place(Vec2 p) : p_(p) {}
  void execute() override;
  ActionPtr clone() const override { return create(p_); }

 private:
  Vec2 p_;
};
class FlipX : public ActionInstant {
 public:
  static std::shared_ptr<FlipX> create(bool flip);
  explicit FlipX(bool f) : flip_(f) {}
  void execute() override;
  ActionPtr clone() const override { return create(flip_); }

 private:
  bool flip_;
};

// --- compositions
// What a sequence and a spawn have in common: their list of actions, made from a list or from
// arguments (null actions dropped), and copied whole.
template <class Derived>
class CompositeAction : public ActionInterval {
 public:
  static std::shared_ptr<Derived> create(std::vector<IntervalPtr> actions) {
    // Nulls go before construction because clone calls through every entry unchecked. The
    // constructors are public for make_shared, and code calling one directly skips this step.
    std::erase(actions, nullptr);
    return std::make_shared<Derived>(std::move(actions));
  }
  template <class... A>
  static std::shared_ptr<Derived> create(std::shared_ptr<A>... a) {
    // The cast keeps a typed null pointer null, so the vector overload can drop it. It is not
    // checked at run time: each argument must really be an ActionInterval.
    return create(std::vector<IntervalPtr>{std::static_pointer_cast<ActionInterval>(a)...});
  }
  ActionPtr clone() const override {
    std::vector<IntervalPtr> copies;
    // Each child is copied, not shared, since it holds the state of its own run; two composites
    // driving one child would overwrite each other's start values.
    for (const auto& a : actions_) copies.push_back(a->cloneInterval());
    return create(std::move(copies));
  }

 protected:
  // Passes no duration to ActionInterval, so the derived constructor has to set it from the
  // children: their sum for a sequence, the longest for a spawn. Children of 1 and 3 seconds give
  // 4 and 3.
  explicit CompositeAction(std::vector<IntervalPtr> actions) : actions_(std::move(actions)) {}
  std::vector<IntervalPtr> actions_;
};

class Sequence : public CompositeAction<Sequence> {
 public:
  explicit Sequence(std::vector<IntervalPtr> actions);
  void startWithTarget(Node* t) override;
  void stop() override;
  void update(float t) override;

 private:
  // Children of 0.5, 1 and 0.5 seconds give 0.5, 1.5 and 2. The entries match actions_ by index,
  // so the list must not change after construction.
  std::vector<double> ends_;  // cumulative end time of each action
  // Index into actions_; -1 means that no child has been started yet, which 0 could not express.
  int current_ = -1;
};

// All at once; lasts as long as the longest.
class Spawn : public CompositeAction<Spawn> {
 public:
  explicit Spawn(std::vector<IntervalPtr> actions);
  void startWithTarget(Node* t) override;
  void stop() override;
  void update(float t) override;

 private:
  // One flag per child, because children shorter than the longest are over before the spawn itself
  // is.
  std::vector<bool> finished_;
};

// A finite ActionInterval, so unlike RepeatForever it can go inside a Sequence, a Spawn or an
// ease. On its own it is driven through step, but under an ActionEase it gets only update, so both
// ways must lead to the same state.
class Repeat : public ActionInterval {
 public:
  static std::shared_ptr<Repeat> create(IntervalPtr inner, unsigned times);
  Repeat(IntervalPtr inner, unsigned times);
  void startWithTarget(Node* t) override;
  void stop() override;
  void update(float t) override;
  // Only the inner action and the count carry over; the copy begins again at cycle 0, even if this
  // one is halfway through.
  ActionPtr clone() const override { return create(inner_->cloneInterval(), times_); }
  bool isDone() const override;
  void step(float dt) override;

 private:
  IntervalPtr inner_;
  unsigned times_;
  double total_;
  uint64_t cycle_ = 0;
};

// Derives from Action rather than ActionInterval because it has no duration. That keeps it out of
// sequences, spawns, repeats and eases, which all take interval actions. As isDone stays false, it
// ends only when something stops it; the work is done in step, and update is empty.
class RepeatForever : public Action {
 public:
  static std::shared_ptr<RepeatForever> create(IntervalPtr inner);
  explicit RepeatForever(IntervalPtr inner) : inner_(std::move(inner)) {}
  void startWithTarget(Node* t) override;
  void stop() override;
  void step(float dt) override;
  void update(float) override {}
  bool isDone() const override { return false; }
  ActionPtr clone() const override { return create(inner_->cloneInterval()); }

 private:
  IntervalPtr inner_;
};

// --- easing
class ActionEase : public ActionInterval {
 public:
  // The inner action must not be null. Its duration is read before the pointer is moved from, as
  // the base class is initialised before the member.
  explicit ActionEase(IntervalPtr inner)
      : ActionInterval(inner->getDuration()), inner_(std::move(inner)) {}
  void startWithTarget(Node* t) override;
  void stop() override;
  // Only the progress is bent, not the clock: the ease lasts as long as the inner action. If ease
  // returns 1.1, the inner action is updated with 1.1, beyond its end value.
  void update(float t) override { inner_->update(ease(t)); }
  // The curve depends on t alone and keeps no state, so a subclass's clone only has to wrap a copy
  // of the inner action.
  virtual float ease(float t) const = 0;

 protected:
  IntervalPtr inner_;
};

inline constexpr float kBackOvershoot = 1.70158f;

class EaseBackIn : public ActionEase {
 public:
  static std::shared_ptr<EaseBackIn> create(IntervalPtr inner);
  using ActionEase::ActionEase;
  float ease(float t) const override;
  ActionPtr clone() const override { return create(inner_->cloneInterval()); }
};

class EaseBackOut : public ActionEase {
 public:
  static std::shared_ptr<EaseBackOut> create(IntervalPtr inner);
  using ActionEase::ActionEase;
  float ease(float t) const override;
  ActionPtr clone() const override { return create(inner_->cloneInterval()); }
};

class EaseSineOut : public ActionEase {
 public:
  static std::shared_ptr<EaseSineOut> create(IntervalPtr inner);
  using ActionEase::ActionEase;
  float ease(float t) const override;
  ActionPtr clone() const override { return create(inner_->cloneInterval()); }
};

// Progress timers: percentage from its value at the start to `to`.
class ProgressFromTo : public ActionInterval {
 public:
  static std::shared_ptr<ProgressFromTo> create(float d, float from, float to);
  // from_ is given by the caller and not read from the target, so there is no startWithTarget
  // here; the percentage the timer showed before is ignored.
  ProgressFromTo(float d, float from, float to) : ActionInterval(d), from_(from), to_(to) {}
  void update(float t) override;
  ActionPtr clone() const override { return create(duration_, from_, to_); }

 private:
  float from_, to_;
};

// Takes its start from the target when it begins, so it carries on from the percentage shown,
// where ProgressFromTo would jump to its own from_.
class ProgressTo : public ActionInterval {
 public:
  static std::shared_ptr<ProgressTo> create(float d, float to);
  ProgressTo(float d, float to) : ActionInterval(d), to_(to) {}
  void startWithTarget(Node* t) override;
  void update(float t) override;
  ActionPtr clone() const override { return create(duration_, to_); }

 private:
  float from_ = 0, to_;
};

}  // namespace engine
