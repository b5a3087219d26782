// The scenes of the two menu screens, for whatever leads to a menu: the main and level screens
// lead to each other, and an operation's exits to the level screen, so each names the other's
// scene here rather than including its class.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

// MainScreen::createScene (defined in MainScreen.cpp).
std::shared_ptr<engine::Scene> mainScreenScene();
// The pictures the main screen shows as it opens, for asking ahead (MainScreen.cpp).
std::vector<std::string> mainScreenPictures();
// LevelScreen::createScene (defined in LevelScreen.cpp).
std::shared_ptr<engine::Scene> levelScreenScene();
