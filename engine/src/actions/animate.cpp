// Frame animations on sprites.
#include "engine/actions/animate.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"

namespace engine {

// Shows a list of textures on a sprite one after another. An Animation keeps the loaded frames
// beside the file names they came from. Animate remembers the sprite's picture when it starts,
// turns the share of time passed into a frame index on each update, and puts the old picture back
// on stop if the animation asks for it. On a target that is not a sprite it changes nothing.
std::shared_ptr<Animation> Animation::create() {
  return std::make_shared<Animation>();
}

std::shared_ptr<Animation> Animation::createWithFiles(const std::vector<std::string>& files,
                                                      float delay, unsigned loops) {
  auto a = create();
  for (auto& f : files) a->addSpriteFrameWithFile(f);
  a->setDelayPerUnit(delay);
  a->setLoops(loops);
  return a;
}

void Animation::addSpriteFrameWithFile(const std::string& file) {
  frames_.push_back(TextureCache::getInstance()->addImage(file));
  files_.push_back(file);
}

std::shared_ptr<Animate> Animate::create(std::shared_ptr<Animation> anim) {
  return std::make_shared<Animate>(std::move(anim));
}

// The base is initialized first, so the duration is read before anim is moved from. A null
// animation gives length 0.
Animate::Animate(std::shared_ptr<Animation> anim)
    : ActionInterval(anim ? anim->getDuration() * static_cast<float>(anim->getLoops()) : 0),
      anim_(std::move(anim)) {}

void Animate::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  // No frame has index -1, so the first update sets a picture even when it lands on frame 0.
  shown_ = -1;
  if (auto* s = dynamic_cast<Sprite*>(t)) {
    original_ = s->getTexture();
    originalFile_ = s->getFileName();
  }
}

void Animate::stop() {
  auto* s = dynamic_cast<Sprite*>(target_);
  if (s && anim_ && anim_->getRestoreOriginalFrame() && original_) {
    if (!originalFile_.empty())
      s->setTexture(originalFile_);
    else
      s->setTexture(original_);
  }
  ActionInterval::stop();
}

void Animate::update(float t) {
  auto* s = dynamic_cast<Sprite*>(target_);
  if (!s || !anim_ || anim_->frames().empty()) return;
  const int n = static_cast<int>(anim_->frames().size());
  const int total = n * static_cast<int>(std::max(1u, anim_->getLoops()));
  // With 3 frames and 2 loops, total is 6: t = 0.5 gives k = 3, which is frame 0 of the second
  // loop. At t = 1 the floor gives 6, and the clamp holds it at 5, the last frame.
  int k = std::clamp(static_cast<int>(std::floor(t * static_cast<float>(total))), 0, total - 1);
  int idx = k % n;
  if (idx == shown_) return;
  shown_ = idx;
  // By name where there is one, so the sprite reports the frame's file.
  if (idx < static_cast<int>(anim_->frameFiles().size()))
    s->setTexture(anim_->frameFiles()[idx]);
  else
    s->setTexture(anim_->frames()[idx]);
}

}  // namespace engine
