// A skeleton on the scene: its bones posed each frame by the animation on track 0, its slots'
// pictures drawn through the batched renderer in slot order.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/skeleton_data.h"

namespace engine {

class Texture;

class SkeletonAnimation : public Node {
 public:
  // Never null: a file that cannot be read gives an empty skeleton (after one log line).
  static std::shared_ptr<SkeletonAnimation> createWithFile(const std::string& file);
  static std::shared_ptr<SkeletonAnimation> createWithData(
      std::shared_ptr<const SkeletonData> data);
  explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

  struct Bone {
    const BoneData* data = nullptr;
    // The pose of this frame, in the parent bone's space.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    // The same in the skeleton node's space (parents first): position, the sum of the
    // rotations, the product of the scales, and the whole transform.
    float worldX = 0, worldY = 0, worldRotation = 0, worldScaleX = 1, worldScaleY = 1;
    AffineTransform world;
  };
  struct Slot {
    const SlotData* data = nullptr;
    float alpha = 1;
    std::shared_ptr<Texture> texture;  // null for an empty slot
  };

  const SkeletonData& getData() const { return *data_; }
  Bone* findBone(const std::string& name);
  Slot* findSlot(const std::string& name);
  std::vector<Slot>& getSlots() { return slots_; }
  const std::vector<Bone>& getBones() const { return bones_; }

  // Track 0 only: another track logs one line and does nothing. Setting starts the animation at
  // once and forgets what was queued; adding queues it to start when the one before it has
  // played through once, plus the delay (at once, after the delay, when nothing plays).
  // false (after one log line) for a name the skeleton does not have.
  bool setAnimation(int track, const std::string& name, bool loop);
  bool addAnimation(int track, const std::string& name, bool loop, float delay = 0);
  // The animation playing on track 0, or nullptr.
  const AnimationData* getCurrentAnimation() const { return current_.animation; }
  float getTrackTime() const { return current_.time; }

  // Advances track 0 by dt seconds and poses the bones (called every frame while running).
  void advance(float dt);
  void draw(Renderer& r, const AffineTransform& t) override;

 private:
  struct Entry {
    const AnimationData* animation = nullptr;
    bool loop = false;
    float delay = 0;
    float time = 0;
  };
  bool trackZero(int track, const char* what);
  const AnimationData* animationNamed(const std::string& name);
  void pose();

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  Entry current_;
  std::deque<Entry> queue_;
};

}  // namespace engine
