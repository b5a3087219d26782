// Scene transitions: the incoming scene starts at once, input is off while the transition runs
// and on again when it ends. TransitionFade goes through a colour: out in d/2, swap, in in d/2.
// At the swap the outgoing scene is let go.
#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/scene/layer.h"

namespace engine {

class TransitionScene : public Scene {
 public:
  bool initWithDuration(float d, std::shared_ptr<Scene> incoming);
  bool isTransition() const override { return true; }
  void onEnter() override;
  void onExit() override;
  // Ends the transition: the incoming scene becomes the running scene.
  void finish();
  float getDuration() const { return duration_; }
  Scene* getInScene() const { return in_.get(); }

 protected:
  friend class Director;
  // Called once both scenes are attached, for the transition's own actions.
  virtual void onStart() {}
  // The swap at the transition's midpoint: the incoming scene shows, and the outgoing one, hidden
  // from now on, goes at once (its pictures with it) rather than when the transition ends.
  void swapScenes();
  float duration_ = 0;
  std::shared_ptr<Scene> in_;
  std::shared_ptr<Scene> out_;
  bool finished_ = false;
};

class TransitionFade : public TransitionScene {
 public:
  static std::shared_ptr<TransitionFade> create(float d, std::shared_ptr<Scene> s,
                                                Color3B c = Color3B::black());

 protected:
  void onStart() override;

 private:
  Color3B color_ = Color3B::black();
};

}  // namespace engine
