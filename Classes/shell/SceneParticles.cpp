// AddParticle: particle bursts, with spoken praise while an operation runs, one clip at a time;
// a burst while a clip still plays has its praise wait for it (one waits at most).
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
// No clip of any language lasts longer (the longest, Polish "fantastic.mp3", 1.34 s): the
// spacing between two clips, so that bursts close together do not speak over one another.
constexpr double kPraiseLength = 1.4;
constexpr const char* kWaitingKey = "praiseWaiting";

struct Praise {
  double lastAt = -kPraiseLength;  // game time the last clip started (or the waiting one will)
  bool waiting = false;
};

Praise& praiseState() {
  static Praise p;
  return p;
}

void speak() {
  Praise& p = praiseState();
  p.waiting = false;
  p.lastAt = Director::getInstance()->getTime();
  PlayEffect(kPraiseClips[random32() % kPraiseClips.size()]);
}

// A clip now, or, while one plays, once it ends: the final celebration of an operation comes
// hard on the last step's and would otherwise say nothing. The wait runs on the running scene,
// which a transition keeps alive while it fades (a clip waits 1.4 s at most); a clock that went
// back (a new run) starts afresh.
void praise() {
  Praise& p = praiseState();
  const double now = Director::getInstance()->getTime();
  if (now < p.lastAt - kPraiseLength) p = {};
  if (p.waiting && now > p.lastAt) p.waiting = false;  // its scene went before it could speak
  if (now - p.lastAt >= kPraiseLength) {
    speak();
    return;
  }
  Scene* scene = Director::getInstance()->getRunningScene();
  if (p.waiting || !scene) return;
  p.waiting = true;
  p.lastAt += kPraiseLength;
  scene->scheduleOnce([](float) { speak(); }, static_cast<float>(p.lastAt - now), kWaitingKey);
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
