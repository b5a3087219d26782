// AddParticle: particle bursts, with spoken praise while an operation runs, one clip at a time.
#include <array>

#include "engine/core/director.h"
#include "engine/random.h"
#include "engine/scene/particle_system.h"
#include "shell/Globals.h"
#include "shell/SceneHelpers.h"

using namespace engine;

namespace {
// Spoken praise, picked by a random number modulo the count, in this order.
constexpr std::array<const char*, 6> kPraiseClips = {
    "fantastic.mp3", "Good Job.mp3", "Nice.mp3", "Osm.mp3", "verry good.mp3", "well done.mp3"};
// No clip of any language lasts longer (the longest, Polish "fantastic.mp3", 1.34 s): a burst
// within this time of the last praise stays silent, so that bursts close together do not speak
// over one another.
constexpr double kPraiseLength = 1.4;

// Game time of the last praise started; a clock that went back (a new run) starts afresh.
void praise() {
  static double lastAt = -kPraiseLength;
  const double now = Director::getInstance()->getTime();
  if (now >= lastAt && now - lastAt < kPraiseLength) return;
  lastAt = now;
  PlayEffect(kPraiseClips[random32() % kPraiseClips.size()]);
}
}  // namespace

std::shared_ptr<ParticleSystem> AddParticle(Node* parent, const std::string& file, Vec2 position,
                                            bool stopAtOnce, bool autoRemove, int z) {
  if (inlevel) praise();
  auto p = ParticleSystem::create(file);
  p->setPosition(position);
  parent->addChild(p, z);
  p->setAutoRemoveOnFinish(autoRemove);
  if (stopAtOnce) p->stopSystem();
  return p;
}
