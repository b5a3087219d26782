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

void AddAnimation::play(SkeletonAnimation& skeleton) const {
  skeleton.addAnimation(0, name_, loop_, 0);
}

void SetAnimation::play(SkeletonAnimation& skeleton) const {
  skeleton.setAnimation(0, name_, loop_);
}
