// The levels the level screen pages through, read from the one table in LevelTable.h: each
// level's operation scene, when its full-screen ad is requested, and its card's picture.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Scene;
}

using SceneFactory = std::function<std::shared_ptr<engine::Scene>()>;

// When a level's full-screen ad is requested, relative to the change to its scene.
enum class AdRequest { None, Before, After };

// clang-format off
inline constexpr int kLevelCount = 0
#define LEVEL(...) + 1
#include "shell/LevelTable.h"
#undef LEVEL
    ;
// clang-format on
inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = kFirstLevel + kLevelCount - 1;

// None for a level out of range.
AdRequest adRequest(int level);
// "" for a level out of range.
std::string cardPicture(int level);
// The factory of a level's operation; empty when there is none (or the level is out of range).
SceneFactory operationScene(int level);
// Replaces a level's factory (tests put stand-in scenes here); out-of-range levels are ignored.
void setOperationScene(int level, SceneFactory factory);
// Back to the factories of the table.
void resetOperationScenes();
