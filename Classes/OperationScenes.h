// The table of operation scenes the level screen starts: level 1..4 to a scene factory. An
// entry stays empty until its operation is built.
#pragma once

#include <functional>
#include <memory>

namespace engine {
class Scene;
}

using SceneFactory = std::function<std::shared_ptr<engine::Scene>()>;

inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 4;

// The factory of a level's operation; empty when there is none (or the level is out of range).
SceneFactory operationScene(int level);
// Replaces a level's entry (tests put stand-in scenes here); out-of-range levels are ignored.
void setOperationScene(int level, SceneFactory factory);
// Back to the built-in table.
void resetOperationScenes();
