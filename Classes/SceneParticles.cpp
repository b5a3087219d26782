// AddParticle: particle bursts, with spoken praise while an operation runs.
#include <array>

#include "Globals.h"
#include "SceneHelpers.h"
#include "engine/random.h"
#include "engine/scene/particle_system.h"

using namespace engine;

namespace {
// Spoken praise, picked by a random number modulo the count, in this order.
constexpr std::array<const char*, 6> kPraiseClips = {
    "fantastic.mp3", "Good Job.mp3", "Nice.mp3", "Osm.mp3", "verry good.mp3", "well done.mp3"};
}  // namespace

std::shared_ptr<ParticleSystem> AddParticle(Node* parent, const std::string& file, Vec2 position,
                                            bool stopAtOnce, bool autoRemove, int z) {
  if (inlevel) PlayEffect(kPraiseClips[random32() % kPraiseClips.size()]);
  auto p = ParticleSystem::create(file);
  p->setPosition(position);
  parent->addChild(p, z);
  p->setAutoRemoveOnFinish(autoRemove);
  if (stopAtOnce) p->stopSystem();
  return p;
}
