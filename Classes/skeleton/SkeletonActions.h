// AddAnimation and SetAnimation: zero-length actions that queue or set an animation on track 0
// of a skeleton when a sequence reaches them. One class template; they differ only in what they
// do to the track.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/action.h"
#include "engine/scene/skeleton_animation.h"

namespace skeleton_actions {

using Play = void (*)(engine::SkeletonAnimation& skeleton, const std::string& name, bool loop);
void queueOnTrackZero(engine::SkeletonAnimation& skeleton, const std::string& name, bool loop);
void setOnTrackZero(engine::SkeletonAnimation& skeleton, const std::string& name, bool loop);

template <Play play>
class TrackZeroAction : public engine::ActionInterval {
 public:
  static std::shared_ptr<TrackZeroAction> create(engine::SkeletonAnimation* skeleton,
                                                 const char* name, bool loop) {
    auto a = std::make_shared<TrackZeroAction>();
    if (skeleton)
      a->skeleton_ =
          std::static_pointer_cast<engine::SkeletonAnimation>(skeleton->shared_from_this());
    a->name_ = name ? name : "";
    a->loop_ = loop;
    return a;
  }
  engine::ActionPtr clone() const override { return create(skeleton_.get(), name_.c_str(), loop_); }
  void startWithTarget(engine::Node* target) override {
    engine::ActionInterval::startWithTarget(target);
    if (engine::SkeletonAnimation* s = skeleton_.get()) play(*s, name_, loop_);
  }
  void update(float) override {}
  engine::SkeletonAnimation* getSkeleton() const { return skeleton_.get(); }
  const std::string& getAnimationName() const { return name_; }
  bool getLoop() const { return loop_; }

 private:
  engine::Handle<engine::SkeletonAnimation> skeleton_;
  std::string name_;  // kept as a copy: the caller's text may not outlive the action
  bool loop_ = false;
};

}  // namespace skeleton_actions

// Queues the animation to start once the one playing has played through.
using AddAnimation = skeleton_actions::TrackZeroAction<skeleton_actions::queueOnTrackZero>;
// Starts the animation at once.
using SetAnimation = skeleton_actions::TrackZeroAction<skeleton_actions::setOnTrackZero>;
