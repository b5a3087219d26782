// SkeletonSprite: building it, attaching it to a bone, and following that bone every frame.
// It copies the bone's values in the skeleton's own space, so it is meant to be a child of the
// skeleton node (or of a node placed and scaled like it).
#include "skeleton/SkeletonSprite.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

using namespace engine;

std::shared_ptr<SkeletonSprite> SkeletonSprite::create(const std::string& file,
                                                       Skeleton* skeleton) {
  auto s = std::make_shared<SkeletonSprite>();
  return s->initWith(file, nullptr, skeleton) ? s : nullptr;
}

std::shared_ptr<SkeletonSprite> SkeletonSprite::create(const std::string& file, Rect rect,
                                                       Skeleton* skeleton) {
  auto s = std::make_shared<SkeletonSprite>();
  return s->initWith(file, &rect, skeleton) ? s : nullptr;
}

std::shared_ptr<SkeletonSprite> SkeletonSprite::create() {
  auto s = std::make_shared<SkeletonSprite>();
  s->initWith("", nullptr, nullptr);
  return s;
}

bool SkeletonSprite::initWith(const std::string& file, const Rect* rect, Skeleton* skeleton) {
  if (skeleton) skeleton_ = std::static_pointer_cast<Skeleton>(skeleton->shared_from_this());
  if (file.empty()) {
    if (skeleton) log("Invalid filename for sprite");
  } else {
    setTexture(file);
  }
  if (rect && texture_) {
    Rect inside{std::clamp(rect->origin.x, 0.f, texture_->size().width),
                std::clamp(rect->origin.y, 0.f, texture_->size().height), 0, 0};
    inside.size.width = std::clamp(rect->size.width, 0.f, texture_->size().width - inside.origin.x);
    inside.size.height =
        std::clamp(rect->size.height, 0.f, texture_->size().height - inside.origin.y);
    rect_ = inside;
    setContentSize(inside.size);
  }
  schedule([this](float) { followBone(); }, "follow bone");
  return true;
}

void SkeletonSprite::AttachBone(const std::string& boneName) {
  AttachBone(boneName, 0, 0, 0, 0, 0);
}

void SkeletonSprite::AttachBone(const std::string& boneName, float x, float y) {
  AttachBone(boneName, x, y, 0, 0, 0);
}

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
  followBone();
}

const SkeletonSprite::Skeleton::Bone* SkeletonSprite::GetBone() const {
  Skeleton* skeleton = skeleton_.get();
  return skeleton && !bone_.empty() ? skeleton->findBone(bone_) : nullptr;
}

void SkeletonSprite::ExcludedAnimationInList(const std::string& name) {
  Skeleton* skeleton = skeleton_.get();
  if (!skeleton || !skeleton->getData().findAnimation(name)) log("Invalid Animation Name");
  excluded_.push_back(name);
}

void SkeletonSprite::followBone() {
  const Skeleton::Bone* bone = GetBone();
  if (!bone) return;
  if (followScale_) {
    setScaleX(bone->worldScaleX + offsetScaleX_);
    setScaleY(bone->worldScaleY + offsetScaleY_);
  }
  if (followRotation_) setRotation(offsetRotation_ - bone->worldRotation);
  if (followPosition_) setPosition({bone->worldX + offsetX_, bone->worldY + offsetY_});
  if (excluded_.empty() && !forcedVisible_) return;  // visibility stays the caller's
  const AnimationData* playing = track_ == 0 ? skeleton_->getCurrentAnimation() : nullptr;
  bool excluded =
      playing && std::find(excluded_.begin(), excluded_.end(), playing->name) != excluded_.end();
  setVisible(forcedVisible_ || !excluded);
}

void SkeletonSprite::draw(Renderer& r, const AffineTransform& t) {
  if (!rect_ || !texture_) return Sprite::draw(r, t);
  if (opacity_ == 0 || rect_->size.width <= 0 || rect_->size.height <= 0) return;
  Size tex = texture_->size();
  float u0 = rect_->origin.x / tex.width, u1 = (rect_->origin.x + rect_->size.width) / tex.width;
  float vt = rect_->origin.y / tex.height, vb = (rect_->origin.y + rect_->size.height) / tex.height;
  if (flipX_) std::swap(u0, u1);
  if (flipY_) std::swap(vt, vb);
  float w = contentSize_.width, h = contentSize_.height;
  Color4B c = tintFor(color_, opacity_);
  Vertex v[4] = {{t.apply({0, 0}), {u0, vb}, c},
                 {t.apply({w, 0}), {u1, vb}, c},
                 {t.apply({w, h}), {u1, vt}, c},
                 {t.apply({0, h}), {u0, vt}, c}};
  r.drawQuad(texture_.get(), v, blend_);
}
