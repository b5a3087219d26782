// TransitionRoundFade: a black ring closes in on the window centre, the scenes swap, and the
// ring opens out again; half the duration each way.
#pragma once

#include <memory>

#include "engine/core/transition.h"

class TransitionRoundFade : public engine::TransitionScene {
 public:
  // The round-fade picture: black with a transparent hole in its centre.
  static constexpr const char* kPicture = "RoundFade.png";
  static constexpr float kOpenScale = 17.0f;

  // Starts decoding the ring picture, for a round fade that will soon begin: the ring shows in
  // the transition's first frame.
  static void prefetchPicture();
  static std::shared_ptr<TransitionRoundFade> create(
      float duration, std::shared_ptr<engine::Scene> scene,
      engine::Color3B color = engine::Color3B::black());
  // Kept as given; the ring is always the picture's own colour.
  engine::Color3B getColor() const { return color_; }

 protected:
  void onStart() override;

 private:
  engine::Color3B color_ = engine::Color3B::black();
};
