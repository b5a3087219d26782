// AddAnimation and SetAnimation: zero-length actions that queue or set an animation on track 0
// of a skeleton when a sequence reaches them.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/action.h"
#include "engine/scene/skeleton_animation.h"

class SkeletonAnimationAction : public engine::ActionInterval {
 public:
  void startWithTarget(engine::Node* target) override;
  void update(float) override {}
  engine::SkeletonAnimation* getSkeleton() const { return skeleton_.get(); }
  const std::string& getAnimationName() const { return name_; }
  bool getLoop() const { return loop_; }

 protected:
  bool init(engine::SkeletonAnimation* skeleton, const char* name, bool loop);
  virtual void play(engine::SkeletonAnimation& skeleton) const = 0;
  template <class T>
  static std::shared_ptr<T> make(engine::SkeletonAnimation* skeleton, const char* name, bool loop) {
    auto a = std::make_shared<T>();
    a->init(skeleton, name, loop);
    return a;
  }
  template <class T>
  engine::ActionPtr copy() const {
    return make<T>(skeleton_.get(), name_.c_str(), loop_);
  }

  engine::Handle<engine::SkeletonAnimation> skeleton_;
  std::string name_;  // kept as a copy: the caller's text may not outlive the action
  bool loop_ = false;
};

class AddAnimation : public SkeletonAnimationAction {
 public:
  static std::shared_ptr<AddAnimation> create(engine::SkeletonAnimation* skeleton, const char* name,
                                              bool loop) {
    return make<AddAnimation>(skeleton, name, loop);
  }
  engine::ActionPtr clone() const override { return copy<AddAnimation>(); }

 protected:
  void play(engine::SkeletonAnimation& skeleton) const override;
};

class SetAnimation : public SkeletonAnimationAction {
 public:
  static std::shared_ptr<SetAnimation> create(engine::SkeletonAnimation* skeleton, const char* name,
                                              bool loop) {
    return make<SetAnimation>(skeleton, name, loop);
  }
  engine::ActionPtr clone() const override { return copy<SetAnimation>(); }

 protected:
  void play(engine::SkeletonAnimation& skeleton) const override;
};
