// Free functions on a skeleton: what plays, showing and hiding slots, a random "tap" animation,
// durations, building a skeleton into a parent, and debug listings.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/skeleton_animation.h"

using SkeletonNode = engine::SkeletonAnimation;

// True when the animation on track 0 has this name.
bool CompareRunningAnimation(SkeletonNode* skeleton, const std::string& name);
// A slot's alpha to 0 or 1; a slot the skeleton does not have is left alone.
void HideSlot(SkeletonNode* skeleton, const std::string& slotName);
void ShowSlot(SkeletonNode* skeleton, const std::string& slotName);
// The same for every slot whose name contains text, one debug line per slot.
void HideSlotSubStr(SkeletonNode* skeleton, const std::string& text);
void ShowSlotSubStr(SkeletonNode* skeleton, const std::string& text);
// A random animation whose lower-cased name contains "tap", or "NOTFOUND".
std::string GetRandomTapAnimation(SkeletonNode* skeleton);
// Seconds; 0 when the skeleton has no such animation.
float GetAnimationDuration(SkeletonNode* skeleton, const std::string& name);
// Builds a skeleton from a file (or loaded data) at a scale, position and z-order and adds it to
// parent (when there is one). Never null: broken data gives an empty skeleton.
std::shared_ptr<SkeletonNode> createSkeletonAnimation(const std::string& file, float scale,
                                                      engine::Vec2 position, int zOrder,
                                                      engine::Node* parent);
std::shared_ptr<SkeletonNode> createSkeletonAnimationWithData(
    std::shared_ptr<const engine::SkeletonData> data, float scale, engine::Vec2 position,
    int zOrder, engine::Node* parent);
// Debug listings, one line per item.
void PrintAllAnimation(SkeletonNode* skeleton);
void PrintAllSlots(SkeletonNode* skeleton);
void PrintAllBones(SkeletonNode* skeleton);
void PrintAllBonesPosition(SkeletonNode* skeleton);
