// SceneFactories: the two factories every scene class has, written once: the layer (null when
// its init fails) and the otherwise empty scene that runs it.
#pragma once

#include <memory>

#include "engine/scene/node.h"
#include "shell/SceneHelpers.h"

template <class T>
struct SceneFactories {
  static std::shared_ptr<T> create() { return engine::makeNode<T>(); }
  static std::shared_ptr<engine::Scene> createScene() { return sceneWith(create()); }
};
