// Transitions: both scenes run together; input is off until the incoming scene takes over.
#include "engine/core/transition.h"

#include "engine/actions/actions.h"
#include "engine/core/director.h"

namespace engine {

// A null incoming scene makes this return false, and TransitionFade::create then yields null
// instead of a transition.
bool TransitionScene::initWithDuration(float d, std::shared_ptr<Scene> incoming) {
  duration_ = d;
  in_ = std::move(incoming);
  return in_ != nullptr;
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  Director::getInstance()->getEventDispatcher()->setEnabled(false);
  // The outgoing scene is running already; it only changes hands.
  if (out_) adoptRunningChild(out_, 0);
  if (in_) addChild(in_, 1);
  // Runs last, so a subclass hook finds both scenes already attached, the incoming one above the
  // outgoing.
  onStart();
}

void TransitionScene::onExit() {
  Scene::onExit();
}

void TransitionScene::finish() {
  if (finished_) return;
  finished_ = true;
  // Holds a reference to this scene until the end, since the calls below may drop others while
  // members are still in use.
  auto self = std::static_pointer_cast<Scene>(shared_from_this());
  auto in = in_;
  if (in) {
    in->setVisible(true);
    // Detached before removeAllChildren(true) below, which would otherwise clean up the scene
    // being handed to the director.
    detachKeepingRunning(in.get());
  }
  // Still set only if swapScenes() has not already removed the outgoing scene.
  if (out_) {
    removeChild(out_.get(), true);
    out_.reset();
  }
  if (Director::getInstance()->getRunningScene() == this) {
    Director::getInstance()->finishTransition(in);
  }
  stopAllActions();
  removeAllChildren(true);
}

void TransitionScene::swapScenes() {
  if (in_) in_->setVisible(true);
  if (!out_) return;
  out_->setVisible(false);
  removeChild(out_.get(), true);
  out_.reset();
  Director::getInstance()->sceneLeft();
}

std::shared_ptr<TransitionFade> TransitionFade::create(float d, std::shared_ptr<Scene> s,
                                                       Color3B c) {
  auto t = std::make_shared<TransitionFade>();
  if (!t->initWithDuration(d, std::move(s))) return nullptr;
  t->color_ = c;
  return t;
}

void TransitionFade::onStart() {
  // The incoming scene lies above the outgoing one, so it stays hidden until the cover is opaque.
  // With a duration of 1, alpha rises to 255 over 0.5, swapScenes() exchanges the scenes unseen,
  // and alpha falls to 0 over the next 0.5 before finish().
  if (in_) in_->setVisible(false);
  auto cover = LayerColor::create({color_.r, color_.g, color_.b, 0});
  addChild(cover, 2);
  auto self = handle<TransitionFade>();
  cover->runAction(Sequence::create(FadeTo::create(duration_ / 2, 255), CallFunc::create([self] {
                                      if (auto* t = self.get()) t->swapScenes();
                                    }),
                                    FadeTo::create(duration_ / 2, 0), CallFunc::create([self] {
                                      if (auto* t = self.get()) t->finish();
                                    })));
}

}  // namespace engine
