// The two skeleton actions: what each does to track 0 when it starts.
#include "skeleton/SkeletonActions.h"

using engine::SkeletonAnimation;

bool SkeletonAnimationAction::init(SkeletonAnimation* skeleton, const char* name, bool loop) {
  if (skeleton)
    skeleton_ = std::static_pointer_cast<SkeletonAnimation>(skeleton->shared_from_this());
  name_ = name ? name : "";
  loop_ = loop;
  return true;
}

void SkeletonAnimationAction::startWithTarget(engine::Node* target) {
  engine::ActionInterval::startWithTarget(target);
  if (SkeletonAnimation* s = skeleton_.get()) play(*s);
}

std::shared_ptr<AddAnimation> AddAnimation::create(SkeletonAnimation* skeleton, const char* name,
                                                   bool loop) {
  auto a = std::make_shared<AddAnimation>();
  a->init(skeleton, name, loop);
  return a;
}

engine::ActionPtr AddAnimation::clone() const {
  return create(skeleton_.get(), name_.c_str(), loop_);
}

void AddAnimation::play(SkeletonAnimation& skeleton) const {
  skeleton.addAnimation(0, name_, loop_, 0);
}

std::shared_ptr<SetAnimation> SetAnimation::create(SkeletonAnimation* skeleton, const char* name,
                                                   bool loop) {
  auto a = std::make_shared<SetAnimation>();
  a->init(skeleton, name, loop);
  return a;
}

engine::ActionPtr SetAnimation::clone() const {
  return create(skeleton_.get(), name_.c_str(), loop_);
}

void SetAnimation::play(SkeletonAnimation& skeleton) const {
  skeleton.setAnimation(0, name_, loop_);
}
