// SplashScreen: the first scene. Shows the splash picture until the host reports the asset
// pack mounted, then moves on to the main screen 3 s later. It takes no input.
#pragma once

#include <memory>

#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "shell/SceneFactories.h"

class SplashScreen : public engine::Layer, public SceneFactories<SplashScreen> {
 public:
  static constexpr float kMainScreenDelay = 3.0f;
  static constexpr const char* kPicture = "Splash.png";

  // Has the splash picture decoded while the view is still being made.
  static void prefetchPicture();

  using SceneFactories::create;
  using SceneFactories::createScene;
  bool init() override;

  // Every frame until the stored flag is seen; clears it so the next launch waits again.
  void CheckOBB();
  void RunMyScene(float dt);

  engine::Handle<engine::Sprite> imgSplash;
};
