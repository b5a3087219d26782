// The skeleton functions. Each takes a skeleton that may be null and then does nothing.
#include "skeleton/SkeletonFunctions.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/log.h"
#include "engine/random.h"

using namespace engine;

namespace {

// Writes to the skeleton's own slot. The former alpha is not remembered: a slot at 0.5 that is
// hidden and then shown comes back at 1.
void setSlotAlpha(SkeletonNode* skeleton, const std::string& slotName, float alpha) {
  if (!skeleton) return;
  if (SkeletonNode::Slot* slot = skeleton->findSlot(slotName)) slot->alpha = alpha;
}

// The match is case-sensitive and may fall anywhere in the name: "arm" finds "left_arm" but not
// "Arm". An empty text matches every slot.
void setSlotsContaining(SkeletonNode* skeleton, const std::string& text, float alpha,
                        const char* verb) {
  if (!skeleton) return;
  // Taken by reference, since a copy would leave the skeleton's slots unchanged.
  for (SkeletonNode::Slot& slot : skeleton->getSlots()) {
    if (slot.data->name.find(text) == std::string::npos) continue;
    log("%s slot %s", verb, slot.data->name.c_str());
    slot.alpha = alpha;
  }
}

// Works on its own copy, so the animation's real name keeps its case.
std::string lowered(std::string s) {
  // The unsigned char matters: std::tolower is undefined for negative values other than EOF, which
  // a plain char can hold for non-ASCII letters.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

// The whole name must match, case included. A null skeleton or an idle track gives false.
bool CompareRunningAnimation(SkeletonNode* skeleton, const std::string& name) {
  const AnimationData* playing = skeleton ? skeleton->getCurrentAnimation() : nullptr;
  return playing && playing->name == name;
}

void HideSlot(SkeletonNode* skeleton, const std::string& slotName) {
  setSlotAlpha(skeleton, slotName, 0);
}

void ShowSlot(SkeletonNode* skeleton, const std::string& slotName) {
  setSlotAlpha(skeleton, slotName, 1);
}

void HideSlotSubStr(SkeletonNode* skeleton, const std::string& text) {
  setSlotsContaining(skeleton, text, 0, "HideSlotSubStr: hiding");
}

void ShowSlotSubStr(SkeletonNode* skeleton, const std::string& text) {
  setSlotsContaining(skeleton, text, 1, "ShowSlotSubStr: showing");
}

// "NOTFOUND" is returned as an ordinary string, so callers must test for it before playing the
// result. The search is for a substring, so a name such as "Tape" qualifies too.
std::string GetRandomTapAnimation(SkeletonNode* skeleton) {
  if (!skeleton) return "NOTFOUND";
  // Holds pointers to the names in the skeleton's data; only the chosen one is copied, on return.
  std::vector<const std::string*> taps;
  for (const AnimationData& a : skeleton->getData().animations)
    if (lowered(a.name).find("tap") != std::string::npos) taps.push_back(&a.name);
  if (taps.empty()) return "NOTFOUND";
  // The empty check above keeps this from dividing by zero. With three taps, a draw of 7 picks
  // index 1.
  return *taps[random32() % taps.size()];
}

// An animation that really lasts 0 s gives the same answer as a missing one, so 0 does not prove
// absence.
float GetAnimationDuration(SkeletonNode* skeleton, const std::string& name) {
  const AnimationData* a = skeleton ? skeleton->getData().findAnimation(name) : nullptr;
  return a ? a->duration : 0;
}

// Without a parent, the returned pointer is the only owner set up here, so the caller has to keep
// it.
std::shared_ptr<SkeletonNode> createSkeletonAnimationWithData(
    std::shared_ptr<const SkeletonData> data, float scale, Vec2 position, int zOrder,
    Node* parent) {
  auto skeleton = SkeletonNode::createWithData(std::move(data));
  skeleton->setScale(scale);
  skeleton->setPosition(position);
  if (parent) parent->addChild(skeleton, zOrder);
  return skeleton;
}

// For a caller that has only a file name; one that already holds the data can pass it to
// createSkeletonAnimationWithData and skip the reading.
std::shared_ptr<SkeletonNode> createSkeletonAnimation(const std::string& file, float scale,
                                                      Vec2 position, int zOrder, Node* parent) {
  return createSkeletonAnimationWithData(readSkeletonFile(file), scale, position, zOrder, parent);
}

void PrintAllAnimation(SkeletonNode* skeleton) {
  if (!skeleton) return;
  for (const AnimationData& a : skeleton->getData().animations)
    log("animation: %s (%.3f s)", a.name.c_str(), a.duration);
}

// Prints the current alpha, so the effect of HideSlot and ShowSlot can be seen here.
void PrintAllSlots(SkeletonNode* skeleton) {
  if (!skeleton) return;
  for (const SkeletonNode::Slot& s : skeleton->getSlots())
    log("slot: %s (alpha %.2f)", s.data->name.c_str(), s.alpha);
}

void PrintAllBones(SkeletonNode* skeleton) {
  if (!skeleton) return;
  for (const SkeletonNode::Bone& b : skeleton->getBones()) log("bone: %s", b.data->name.c_str());
}

// These are the same world values that SkeletonSprite's followBone copies, which helps in choosing
// the offsets for AttachBone.
void PrintAllBonesPosition(SkeletonNode* skeleton) {
  if (!skeleton) return;
  for (const SkeletonNode::Bone& b : skeleton->getBones())
    log("bone: %s at (%.1f, %.1f)", b.data->name.c_str(), b.worldX, b.worldY);
}
