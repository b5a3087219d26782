// A sprite that follows one bone of a skeleton: position, rotation and scale each on its own
// flag, with offsets added to the bone's values; it can stay hidden during named animations.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/skeleton_animation.h"
#include "engine/scene/sprite.h"

class SkeletonSprite : public engine::Sprite {
 public:
  using Skeleton = engine::SkeletonAnimation;

  static std::shared_ptr<SkeletonSprite> create(const std::string& file, Skeleton* skeleton);
  // rect: the part of the picture to show (its size is the sprite's size).
  static std::shared_ptr<SkeletonSprite> create(const std::string& file, engine::Rect rect,
                                                Skeleton* skeleton);
  static std::shared_ptr<SkeletonSprite> create();

  void AttachBone(const std::string& boneName);
  void AttachBone(const std::string& boneName, float x, float y);
  void AttachBone(const std::string& boneName, float x, float y, float rotation, float scaleX,
                  float scaleY);

  void CanUpdateScaling(bool b) { followScale_ = b; }
  void CanUpdateRotation(bool b) { followRotation_ = b; }
  void CanUpdatePosition(bool b) { followPosition_ = b; }
  void SetTrack(int t) { track_ = t; }
  int GetTrack() const { return track_; }
  void SetOffsetPosition(engine::Vec2 p) { offsetX_ = p.x, offsetY_ = p.y; }
  engine::Vec2 GetOffsetPosition() const { return {offsetX_, offsetY_}; }
  void SetOffsetRotation(float r) { offsetRotation_ = r; }
  float GetOffsetRotation() const { return offsetRotation_; }
  void SetOffsetScaleX(float s) { offsetScaleX_ = s; }
  float GetOffsetScaleX() const { return offsetScaleX_; }
  void SetOffsetScaleY(float s) { offsetScaleY_ = s; }
  float GetOffsetScaleY() const { return offsetScaleY_; }
  void SetForcedVisibility(bool b) { forcedVisible_ = b; }
  bool GetForcedVisibility() const { return forcedVisible_; }
  Skeleton* getSkeletonNode() const { return skeleton_.get(); }
  const Skeleton::Bone* GetBone() const;

  // While one of these animations plays on the sprite's track, the sprite is hidden (unless its
  // visibility is forced).
  void ExcludedAnimationInList(const std::string& name);
  const std::vector<std::string>& excludedAnimations() const { return excluded_; }

  // One frame of following (run every frame from creation).
  void followBone();

 private:
  bool initWith(const std::string& file, const engine::Rect* rect, Skeleton* skeleton);

  int track_ = 0;
  engine::Handle<Skeleton> skeleton_;
  std::string bone_;  // "" while no bone is attached
  float offsetX_ = 0, offsetY_ = 0, offsetRotation_ = 0, offsetScaleX_ = 0, offsetScaleY_ = 0;
  bool followScale_ = true, followRotation_ = true, followPosition_ = true;
  bool forcedVisible_ = false;
  std::vector<std::string> excluded_;
};
