// The scenes of the two menu screens, for whatever leads to a menu: the main and level screens
// lead to each other, and an operation's exits to the level screen, so each names the other's
// scene here rather than including its class.
#pragma once

#include <memory>

namespace engine {
class Scene;
}

// MainScreen::createScene (defined in MainScreen.cpp).
std::shared_ptr<engine::Scene> mainScreenScene();
// LevelScreen::createScene (defined in LevelScreen.cpp).
std::shared_ptr<engine::Scene> levelScreenScene();
