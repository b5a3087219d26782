// The definition of a particle system as the property list gives it, with a default for every
// key a file leaves out.
#pragma once

#include <string>
#include <vector>

#include "engine/io/plist.h"
#include "engine/scene/particle_system.h"

namespace engine {

struct ParticleSystem::Config {
  enum Emitter { Gravity = 0, Radius = 1 };
  int emitter = Gravity;
  float maxParticles = 0, duration = 0, emissionRate = 0;
  float life = 0, lifeVar = 0;
  float angle = 0, angleVar = 0;
  float startSize = 0, startSizeVar = 0, endSize = 0, endSizeVar = 0;
  float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
  Color4F startColor, startColorVar, endColor, endColorVar;
  Vec2 posVar;
  // gravity emitters
  Vec2 gravity;
  float speed = 0, speedVar = 0;
  float radialAccel = 0, radialAccelVar = 0, tangentialAccel = 0, tangentialAccelVar = 0;
  bool rotationIsDir = false;
  // radial emitters
  float startRadius = 0, startRadiusVar = 0, endRadius = 0, endRadiusVar = 0;
  float rotatePerSecond = 0, rotatePerSecondVar = 0;
  float blendSrc = kOne, blendDst = kOneMinusSrcAlpha;
};

// A size or radius of -1 at the end means "the same as at the start".
inline constexpr float kSameAsStart = -1;

// Reads every known key; *missing lists the keys a usable definition needs but d lacks.
// Numbers are kept to sane ranges (a NaN or infinity gives the default) and each one changed
// is named, with the value the file gave, in *clamped.
ParticleSystem::Config readParticleConfig(const PlistDict& d, std::vector<std::string>* missing,
                                          std::vector<std::string>* clamped = nullptr);

}  // namespace engine
