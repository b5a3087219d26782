// LevelScreen: pages through the four operations' cards with two arrows and starts the one
// whose card is tapped; home and the back key lead to the main screen.
#pragma once

#include <memory>

#include "engine/scene/sprite.h"
#include "menus/MenuLayer.h"
#include "shell/SceneFactories.h"

class LevelScreen : public MenuLayer, public SceneFactories<LevelScreen> {
 public:
  static constexpr uint8_t kArrowActive = 255;
  static constexpr uint8_t kArrowDimmed = 150;

  // Every way back from an operation comes here.
  using SceneFactories::create;
  using SceneFactories::createScene;
  bool init() override;

  engine::Handle<engine::Sprite> imgBackground;
  engine::Handle<engine::Sprite> imgHomeButton;
  engine::Handle<engine::Sprite> imgLevelCard;  // its tag is the level shown, 1..4
  engine::Handle<engine::Sprite> imgNextButton;
  engine::Handle<engine::Sprite> imgBackButton;

 protected:
  void onTouchBegan() override;
  void onBackKey() override;
  std::vector<HintStroke> idleGesture() const override;

 private:
  struct Arrow;
  bool tryArrow(const Arrow& arrow);
  void flipCard(int level);
  void onHomeButton();
  void onCard();
  void startOperation();
};
