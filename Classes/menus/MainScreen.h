// MainScreen: the home menu. Music, the music switch, the two store pages (behind the grown-ups'
// gate where it is on; none in a kiosk), play (to the level screen) and the back key's exit
// dialog (not in a kiosk).
#pragma once

#include <memory>

#include "engine/scene/sprite.h"
#include "gate/ParentalGate.h"
#include "menus/MenuLayer.h"
#include "shell/SceneFactories.h"

class MainScreen : public MenuLayer, public SceneFactories<MainScreen> {
 public:
  static constexpr const char* kMusic = "Untitled Project-2.mp3";

  using SceneFactories::create;
  using SceneFactories::createScene;
  bool init() override;

  // The exit dialog's callback; reads `is_tap`, ignores what it is given.
  void KeyBackClick();

  engine::Handle<engine::Sprite> imgBackground;
  engine::Handle<engine::Sprite> imgTitle;
  engine::Handle<engine::Sprite> imgCharacter;
  engine::Handle<engine::Sprite> imgPlayButton;
  engine::Handle<engine::Sprite> imgSoundButton;
  engine::Handle<engine::Sprite> imgMoreButton;
  engine::Handle<engine::Sprite> imgRateButton;
  bool exitAlertOpen = false;

 protected:
  void onTouchBegan() override;
  void onBackKey() override;
  std::vector<HintStroke> idleGesture() const override;

 private:
  void showSoundState();
  void onSoundButton();
  void onMoreButton();
  void onRateButton();
  void onPlayButton();
  // Opens the store page, behind the grown-ups' gate where that is on.
  void leaveFor(const std::string& url);

  engine::Handle<ParentalGate> gate_;
};
