// TransitionRoundFade: the ring sprite scales 17 -> 1 -> 17 and the scenes swap at its smallest.
#include "actions/TransitionRoundFade.h"

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"

using namespace engine;

// Runs a scene change behind a scaled ring picture. onStart() hides the incoming scene, adds the
// ring and gives it one sequence that drives the rest: close, swap the scenes, open, finish. The
// picture can be prefetched beforehand so that it is ready when the transition starts.
void TransitionRoundFade::prefetchPicture() {
  TextureCache::getInstance()->prefetch(kPicture);
}

std::shared_ptr<TransitionRoundFade> TransitionRoundFade::create(float duration,
                                                                 std::shared_ptr<Scene> scene,
                                                                 Color3B color) {
  auto t = std::make_shared<TransitionRoundFade>();
  if (!t->initWithDuration(duration, std::move(scene))) return nullptr;
  t->color_ = color;
  return t;
}

void TransitionRoundFade::onStart() {
  // Otherwise the new scene could be seen through the ring's hole before the swap.
  if (in_) in_->setVisible(false);
  Size win = Director::getInstance()->getWinSize();
  auto ring = Sprite::create(kPicture);
  ring->setPosition(win.width / 2, win.height / 2);
  ring->setScale(kOpenScale);
  addChild(ring, 2);
  // The callbacks belong to a child of this transition, so they hold a handle and test it before
  // use instead of relying on a bare this.
  auto self = handle<TransitionRoundFade>();
  // With a duration of 1 s the ring shrinks from 17 to 1 by 0.5 s, the scenes swap there, and it
  // is back at 17 at 1 s, when finish() runs. The swap must stay between the two scalings, where
  // the ring covers the most.
  ring->runAction(Sequence::create(ScaleTo::create(duration_ / 2, 1.0f), CallFunc::create([self] {
                                     if (auto* t = self.get()) t->swapScenes();
                                   }),
                                   ScaleTo::create(duration_ / 2, kOpenScale),
                                   CallFunc::create([self] {
                                     // finish() removes every child of the transition, the ring
                                     // with them.
                                     if (auto* t = self.get()) t->finish();
                                   })));
}
