// Particle definitions: one table row per property-list key.
#include "scene/particle_config.h"

namespace engine {
namespace {
using Config = ParticleSystem::Config;

struct FloatKey {
  const char* key;
  float Config::*field;
  bool required;
};

constexpr FloatKey kFloats[] = {
    {"maxParticles", &Config::maxParticles, true},
    {"duration", &Config::duration, false},
    {"emissionRate", &Config::emissionRate, false},
    {"particleLifespan", &Config::life, true},
    {"particleLifespanVariance", &Config::lifeVar, false},
    {"angle", &Config::angle, false},
    {"angleVariance", &Config::angleVar, false},
    {"startParticleSize", &Config::startSize, false},
    {"startParticleSizeVariance", &Config::startSizeVar, false},
    {"finishParticleSize", &Config::endSize, false},
    {"finishParticleSizeVariance", &Config::endSizeVar, false},
    {"rotationStart", &Config::startSpin, false},
    {"rotationStartVariance", &Config::startSpinVar, false},
    {"rotationEnd", &Config::endSpin, false},
    {"rotationEndVariance", &Config::endSpinVar, false},
    {"speed", &Config::speed, false},
    {"speedVariance", &Config::speedVar, false},
    {"radialAcceleration", &Config::radialAccel, false},
    {"radialAccelVariance", &Config::radialAccelVar, false},
    {"tangentialAcceleration", &Config::tangentialAccel, false},
    {"tangentialAccelVariance", &Config::tangentialAccelVar, false},
    {"maxRadius", &Config::startRadius, false},
    {"maxRadiusVariance", &Config::startRadiusVar, false},
    {"minRadius", &Config::endRadius, false},
    {"minRadiusVariance", &Config::endRadiusVar, false},
    {"rotatePerSecond", &Config::rotatePerSecond, false},
    {"rotatePerSecondVariance", &Config::rotatePerSecondVar, false},
    {"blendFuncSource", &Config::blendSrc, false},
    {"blendFuncDestination", &Config::blendDst, false},
};

struct VecKey {
  const char* prefix;
  Vec2 Config::*field;
};

constexpr VecKey kVecs[] = {
    {"sourcePositionVariance", &Config::posVar},
    {"gravity", &Config::gravity},
};

struct ColorKey {
  const char* prefix;
  Color4F Config::*field;
};

constexpr ColorKey kColors[] = {
    {"startColor", &Config::startColor},
    {"startColorVariance", &Config::startColorVar},
    {"finishColor", &Config::endColor},
    {"finishColorVariance", &Config::endColorVar},
};

}  // namespace

Config readParticleConfig(const PlistDict& d, std::vector<std::string>* missing) {
  Config c;
  for (const auto& k : kFloats) {
    c.*k.field = static_cast<float>(d.number(k.key, c.*k.field));
    if (k.required && !d.has(k.key) && missing) missing->push_back(k.key);
  }
  for (const auto& k : kVecs) {
    std::string p = k.prefix;
    (c.*k.field).x = static_cast<float>(d.number(p + "x"));
    (c.*k.field).y = static_cast<float>(d.number(p + "y"));
  }
  for (const auto& k : kColors) {
    std::string p = k.prefix;
    Color4F& col = c.*k.field;
    col = {static_cast<float>(d.number(p + "Red")), static_cast<float>(d.number(p + "Green")),
           static_cast<float>(d.number(p + "Blue")), static_cast<float>(d.number(p + "Alpha"))};
  }
  c.emitter = d.number("emitterType") == 1 ? Config::Radius : Config::Gravity;
  c.rotationIsDir = d.number("rotationIsDir") != 0;
  return c;
}

}  // namespace engine
