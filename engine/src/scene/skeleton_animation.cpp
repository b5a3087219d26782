// Skeleton runtime: track 0's entries, the pose they give the bones, the world values parents
// first, and one quad per visible slot.
#include "engine/scene/skeleton_animation.h"

#include <cmath>

#include "engine/log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace engine {

// Plays queued animations on a bone hierarchy and draws a textured quad for each visible slot.
// Each scheduled advance moves the time, switches to queued entries that are due and calls pose,
// which starts the bones again from data_, so their offsets do not pile up. draw then uses the
// world transforms pose left. bones_ and slots_ keep the order of data_'s lists, so one index
// serves both.
std::shared_ptr<SkeletonAnimation> SkeletonAnimation::createWithFile(const std::string& file) {
  return createWithData(readSkeletonFile(file));
}

// Null data becomes an empty skeleton here; the constructor itself reads data_ without a check.
std::shared_ptr<SkeletonAnimation> SkeletonAnimation::createWithData(
    std::shared_ptr<const SkeletonData> data) {
  auto s = std::make_shared<SkeletonAnimation>(data ? std::move(data)
                                                    : std::make_shared<const SkeletonData>());
  // A shared_ptr captured in the callback would keep the skeleton alive for as long as its own
  // callback is scheduled.
  SkeletonAnimation* raw = s.get();
  s->schedule([raw](float dt) { raw->advance(dt); }, "skeleton");
  return s;
}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)) {
  for (const BoneData& b : data_->bones) {
    Bone bone;
    // Points into data_, so that shared data has to outlive the bones and its lists must not be
    // resized.
    bone.data = &b;
    bones_.push_back(bone);
  }
  for (const SlotData& s : data_->slots) {
    Slot slot{&s, s.alpha, nullptr};
    if (!s.picture.empty()) slot.texture = TextureCache::getInstance()->addImage(s.picture);
    slots_.push_back(std::move(slot));
  }
  // Gives the world values a meaning before the first advance.
  pose();
}

SkeletonAnimation::Bone* SkeletonAnimation::findBone(const std::string& name) {
  int i = data_->findBone(name);
  return i < 0 ? nullptr : &bones_[static_cast<size_t>(i)];
}

SkeletonAnimation::Slot* SkeletonAnimation::findSlot(const std::string& name) {
  int i = data_->findSlot(name);
  return i < 0 ? nullptr : &slots_[static_cast<size_t>(i)];
}

bool SkeletonAnimation::trackZero(int track, const char* what) {
  if (track == 0) return true;
  log("skeleton: only track 0 plays; %s on track %d ignored", what, track);
  return false;
}

const AnimationData* SkeletonAnimation::animationNamed(const std::string& name) {
  const AnimationData* a = data_->findAnimation(name);
  if (!a) log("skeleton: no animation \"%s\"", name.c_str());
  return a;
}

bool SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
  if (!trackZero(track, "setting an animation")) return false;
  const AnimationData* a = animationNamed(name);
  if (!a) return false;
  queue_.clear();
  current_ = {a, loop, 0, 0};
  pose();
  return true;
}

bool SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
  if (!trackZero(track, "queueing an animation")) return false;
  const AnimationData* a = animationNamed(name);
  if (!a) return false;
  if (!std::isfinite(delay) || delay < 0) delay = 0;
  queue_.push_back({a, loop, delay, 0});
  // With nothing playing, an entry without a delay starts at once and not on the next frame.
  if (!current_.animation) advance(0);
  return true;
}

void SkeletonAnimation::advance(float dt) {
  if (!std::isfinite(dt) || dt < 0) dt = 0;
  current_.time += dt;
  // With nothing playing, the time counts towards the first queued entry's delay.
  while (!queue_.empty()) {
    const Entry& next = queue_.front();
    // The delay counts from the end of one pass, even for a looping entry. With duration 2 and
    // delay 0.5, time 2.6 starts the next entry at about 0.1, so no time is lost. One long step
    // can pass through several entries.
    float ends = (current_.animation ? current_.animation->duration : 0) + next.delay;
    if (current_.time < ends) break;
    float over = current_.time - ends;
    current_ = next;
    current_.time = over;
    queue_.pop_front();
  }
  pose();
}

void SkeletonAnimation::pose() {
  for (Bone& b : bones_) {
    b.x = b.data->x;
    b.y = b.data->y;
    b.rotation = b.data->rotation;
    b.scaleX = b.data->scaleX;
    b.scaleY = b.data->scaleY;
  }
  if (const AnimationData* a = current_.animation) {
    float t = current_.time;
    // Only the local t wraps, because advance needs the full running time: time 5 with duration 2
    // poses at 1. The duration test keeps fmod from dividing by 0. Without looping, the last pose
    // is held.
    if (current_.loop && a->duration > 0)
      t = std::fmod(t, a->duration);
    else if (t > a->duration)
      t = a->duration;
    for (const BoneTimelines& line : a->bones) {
      Bone& b = bones_[static_cast<size_t>(line.bone)];
      // Keys are relative to the bone's own values: rotation and position add, scale multiplies.
      if (!line.rotate.empty()) b.rotation += line.rotate.at(t).a;
      if (!line.translate.empty()) {
        Key k = line.translate.at(t);
        b.x += k.a;
        b.y += k.b;
      }
      if (!line.scale.empty()) {
        Key k = line.scale.at(t);
        b.scaleX *= k.a;
        b.scaleY *= k.b;
      }
    }
    for (const SlotTimelines& line : a->slots)
      slots_[static_cast<size_t>(line.slot)].alpha = line.alpha.at(t).a;
  }
  // One pass is enough only while parents come before their children in the list; a child placed
  // earlier would use its parent's world values from the previous pose.
  for (Bone& b : bones_) {
    float r = degToRad(b.rotation);
    float cs = std::cos(r), sn = std::sin(r);
    // Scale applies first, then the turn, then the offset: with scaleX 2 and a turn of 90 degrees,
    // (1, 0) lands at (0, 2) from the bone's position.
    AffineTransform local{cs * b.scaleX, sn * b.scaleX, -sn * b.scaleY, cs * b.scaleY, b.x, b.y};
    if (b.data->parent < 0) {
      b.world = local;
      b.worldRotation = b.rotation;
      b.worldScaleX = b.scaleX;
      b.worldScaleY = b.scaleY;
    } else {
      const Bone& p = bones_[static_cast<size_t>(b.data->parent)];
      b.world = p.world * local;
      // These sums and products are kept beside the matrix; draw uses only world.
      b.worldRotation = p.worldRotation + b.rotation;
      b.worldScaleX = p.worldScaleX * b.scaleX;
      b.worldScaleY = p.worldScaleY * b.scaleY;
    }
    b.worldX = b.world.tx;
    b.worldY = b.world.ty;
  }
}

// Slots are drawn in list order, so later ones cover earlier ones.
void SkeletonAnimation::draw(Renderer& r, const AffineTransform& t) {
  for (const Slot& s : slots_) {
    if (!s.texture || s.alpha <= 0) continue;
    float op = static_cast<float>(opacity_) * std::min(s.alpha, 1.0f);
    // Anything below a half would round to opacity 0, so the quad is left out.
    if (op < 0.5f) continue;
    AffineTransform m = t * bones_[static_cast<size_t>(s.data->bone)].world;
    float hw = static_cast<float>(s.texture->width()) / 2;
    float hh = static_cast<float>(s.texture->height()) / 2;
    float x = s.data->x, y = s.data->y;
    Color4B c = tintFor(color_, static_cast<uint8_t>(std::lround(op)));
    Vertex v[4] = {{m.apply({x - hw, y - hh}), {0, 1}, c},
                   {m.apply({x + hw, y - hh}), {1, 1}, c},
                   {m.apply({x + hw, y + hh}), {1, 0}, c},
                   {m.apply({x - hw, y + hh}), {0, 0}, c}};
    r.drawQuad(s.texture.get(), v, BlendFunc::premultiplied());
  }
}

}  // namespace engine
