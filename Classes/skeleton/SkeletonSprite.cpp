// SkeletonSprite: building it, attaching it to a bone, and following that bone every frame.
// It copies the bone's values in the skeleton's own space, so it is meant to be a child of the
// skeleton node (or of a node placed and scaled like it).
#include "skeleton/SkeletonSprite.h"

#include <algorithm>

#include "engine/log.h"

using namespace engine;

std::shared_ptr<SkeletonSprite> SkeletonSprite::create(const std::string& file,
                                                       Skeleton* skeleton) {
  auto s = std::make_shared<SkeletonSprite>();
  return s->initWith(file, nullptr, skeleton) ? s : nullptr;
}

// The rectangle is passed on by address, which is enough because initWith uses it only during the
// call.
std::shared_ptr<SkeletonSprite> SkeletonSprite::create(const std::string& file, Rect rect,
                                                       Skeleton* skeleton) {
  auto s = std::make_shared<SkeletonSprite>();
  return s->initWith(file, &rect, skeleton) ? s : nullptr;
}

// Has neither picture nor skeleton. initWith is where the skeleton gets set, so AttachBone on such
// a sprite only logs and returns.
std::shared_ptr<SkeletonSprite> SkeletonSprite::create() {
  auto s = std::make_shared<SkeletonSprite>();
  s->initWith("", nullptr, nullptr);
  return s;
}

// The skeleton must already be owned by a shared_ptr, as shared_from_this requires.
bool SkeletonSprite::initWith(const std::string& file, const Rect* rect, Skeleton* skeleton) {
  if (skeleton) skeleton_ = std::static_pointer_cast<Skeleton>(skeleton->shared_from_this());
  if (file.empty()) {
    // The plain create() passes an empty name on purpose and no skeleton, so only a call with a
    // skeleton is logged.
    if (skeleton) log("Invalid filename for sprite");
  } else {
    setTexture(file);
  }
  if (rect) setTextureRect(*rect);
  // Runs from the start, even before a bone is attached; until then followBone returns early.
  schedule([this](float) { followBone(); }, "follow bone");
  return true;
}

// The scale offsets are 0, not 1, because followBone adds them to the bone's scale.
void SkeletonSprite::AttachBone(const std::string& boneName) {
  AttachBone(boneName, 0, 0, 0, 0, 0);
}

void SkeletonSprite::AttachBone(const std::string& boneName, float x, float y) {
  AttachBone(boneName, x, y, 0, 0, 0);
}

// An unknown bone leaves the earlier attachment and its offsets as they were. A known one replaces
// them all; offsets do not add up over calls.
void SkeletonSprite::AttachBone(const std::string& boneName, float x, float y, float rotation,
                                float scaleX, float scaleY) {
  Skeleton* skeleton = skeleton_.get();
  if (!skeleton || !skeleton->findBone(boneName)) {
    log("Argument must be non-NULL, Can not find Bone");
    return;
  }
  bone_ = boneName;
  offsetX_ = x;
  offsetY_ = y;
  offsetRotation_ = rotation;
  offsetScaleX_ = scaleX;
  offsetScaleY_ = scaleY;
  // Places the sprite at once instead of leaving it at its old spot until the next frame.
  followBone();
}

// Looks the bone up by name on each call, so no pointer into the skeleton is stored.
const SkeletonSprite::Skeleton::Bone* SkeletonSprite::GetBone() const {
  Skeleton* skeleton = skeleton_.get();
  return skeleton && !bone_.empty() ? skeleton->findBone(bone_) : nullptr;
}

// Names add up over calls, and from the first one on followBone sets the visibility every frame.
void SkeletonSprite::ExcludedAnimationInList(const std::string& name) {
  Skeleton* skeleton = skeleton_.get();
  if (!skeleton || !skeleton->getData().findAnimation(name)) log("Invalid Animation Name");
  excluded_.push_back(name);
}

void SkeletonSprite::followBone() {
  const Skeleton::Bone* bone = GetBone();
  if (!bone) return;
  if (followScale_) {
    // A bone scale of 0.5 with an offset of 0.2 gives 0.7.
    setScaleX(bone->worldScaleX + offsetScaleX_);
    setScaleY(bone->worldScaleY + offsetScaleY_);
  }
  // The bone's angle is subtracted because it turns the opposite way to a node's: offset 10 and
  // bone 30 give -20.
  if (followRotation_) setRotation(offsetRotation_ - bone->worldRotation);
  if (followPosition_) setPosition({bone->worldX + offsetX_, bone->worldY + offsetY_});
  if (excluded_.empty() && !forcedVisible_) return;  // visibility stays the caller's
  // skeleton_ needs no check here, since GetBone has just found a bone through it. With track_
  // other than 0, nothing counts as playing.
  const AnimationData* playing = track_ == 0 ? skeleton_->getCurrentAnimation() : nullptr;
  bool excluded =
      playing && std::find(excluded_.begin(), excluded_.end(), playing->name) != excluded_.end();
  // Forced visibility wins over the list, and with nothing playing the sprite is shown.
  setVisible(forcedVisible_ || !excluded);
}
