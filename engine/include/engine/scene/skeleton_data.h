// Skeleton data: bones (each after its parent), slots that hang a picture on a bone, and named
// animations of key frames; read from our JSON format with every size and count bounded.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The most a skeleton file may hold; a file past any of these is refused.
inline constexpr size_t kMaxSkeletonBones = 256;
inline constexpr size_t kMaxSkeletonSlots = 256;
inline constexpr size_t kMaxSkeletonAnimations = 128;
inline constexpr size_t kMaxSkeletonKeys = 4096;  // key frames of one timeline
inline constexpr size_t kMaxSkeletonFileBytes = 4u << 20;
inline constexpr float kMaxSkeletonDuration = 3600;  // seconds

struct BoneData {
  std::string name;
  int parent = -1;  // an index below this bone's own, or -1 for a root
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // rotation: degrees, anticlockwise
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::string picture;  // "" for an empty slot
  float x = 0, y = 0;   // the picture's centre in the bone's space
  float alpha = 1;
};

// One key: its time and up to two values (rotation uses the first).
struct Key {
  float time = 0, a = 0, b = 0;
};

// Keys in time order; values between keys are linear, before the first and after the last
// they hold.
struct Timeline {
  std::vector<Key> keys;
  bool empty() const { return keys.empty(); }
  Key at(float time) const;
};

struct BoneTimelines {
  int bone = 0;
  Timeline rotate;     // degrees added to the bone's own rotation
  Timeline translate;  // points added to its position
  Timeline scale;      // factors multiplying its scales
};

struct SlotTimelines {
  int slot = 0;
  Timeline alpha;
};

struct AnimationData {
  std::string name;
  float duration = 0;
  std::vector<BoneTimelines> bones;
  std::vector<SlotTimelines> slots;
};

struct SkeletonData {
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;  // in drawing order
  std::vector<AnimationData> animations;

  int findBone(const std::string& name) const;
  int findSlot(const std::string& name) const;
  const AnimationData* findAnimation(const std::string& name) const;
};

// Never null. A missing, broken or oversized file gives an empty skeleton after one log line
// naming the file and what is wrong.
std::shared_ptr<const SkeletonData> readSkeletonFile(const std::string& name);
std::shared_ptr<const SkeletonData> parseSkeletonData(const std::string& text,
                                                      const std::string& name);

}  // namespace engine
