// What the two skeleton actions do to track 0.
#include "skeleton/SkeletonActions.h"

namespace skeleton_actions {

void queueOnTrackZero(engine::SkeletonAnimation& skeleton, const std::string& name, bool loop) {
  skeleton.addAnimation(0, name, loop, 0);
}

void setOnTrackZero(engine::SkeletonAnimation& skeleton, const std::string& name, bool loop) {
  skeleton.setAnimation(0, name, loop);
}

}  // namespace skeleton_actions
