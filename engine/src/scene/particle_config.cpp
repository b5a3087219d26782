// Particle definitions: one table row per property-list key, each with the range it is kept to.
#include "scene/particle_config.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {
using Config = ParticleSystem::Config;

std::string formatNumber(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Far beyond anything a particle editor writes, and small enough that a burst stays a burst:
// counts and rates bound memory and work per frame, the rest keep the arithmetic finite.
constexpr float kMaxCount = 10000;    // particles alive at once, and emitted per second
constexpr float kMaxSeconds = 600;    // a particle's life
constexpr float kMaxSize = 8192;      // points, the largest picture side
constexpr float kMaxMotion = 100000;  // points per second (and per second squared)
constexpr float kMaxTurn = 1000000;   // degrees, and degrees per second
constexpr float kMaxColour = 1000;    // colours are cut to 0..1 per particle anyway

struct FloatKey {
  const char* key;
  float Config::*field;
  bool required;
  float lo, hi;
};

constexpr FloatKey kFloats[] = {
    {"maxParticles", &Config::maxParticles, true, 0, kMaxCount},
    {"duration", &Config::duration, false, -1, 86400},  // -1: until stopped
    {"emissionRate", &Config::emissionRate, false, 0, kMaxCount},
    {"particleLifespan", &Config::life, true, 0, kMaxSeconds},
    {"particleLifespanVariance", &Config::lifeVar, false, -kMaxSeconds, kMaxSeconds},
    {"angle", &Config::angle, false, -kMaxTurn, kMaxTurn},
    {"angleVariance", &Config::angleVar, false, -kMaxTurn, kMaxTurn},
    {"startParticleSize", &Config::startSize, false, 0, kMaxSize},
    {"startParticleSizeVariance", &Config::startSizeVar, false, -kMaxSize, kMaxSize},
    {"finishParticleSize", &Config::endSize, false, kSameAsStart, kMaxSize},
    {"finishParticleSizeVariance", &Config::endSizeVar, false, -kMaxSize, kMaxSize},
    {"rotationStart", &Config::startSpin, false, -kMaxTurn, kMaxTurn},
    {"rotationStartVariance", &Config::startSpinVar, false, -kMaxTurn, kMaxTurn},
    {"rotationEnd", &Config::endSpin, false, -kMaxTurn, kMaxTurn},
    {"rotationEndVariance", &Config::endSpinVar, false, -kMaxTurn, kMaxTurn},
    {"speed", &Config::speed, false, -kMaxMotion, kMaxMotion},
    {"speedVariance", &Config::speedVar, false, -kMaxMotion, kMaxMotion},
    {"radialAcceleration", &Config::radialAccel, false, -kMaxMotion, kMaxMotion},
    {"radialAccelVariance", &Config::radialAccelVar, false, -kMaxMotion, kMaxMotion},
    {"tangentialAcceleration", &Config::tangentialAccel, false, -kMaxMotion, kMaxMotion},
    {"tangentialAccelVariance", &Config::tangentialAccelVar, false, -kMaxMotion, kMaxMotion},
    {"maxRadius", &Config::startRadius, false, -kMaxMotion, kMaxMotion},
    {"maxRadiusVariance", &Config::startRadiusVar, false, -kMaxMotion, kMaxMotion},
    {"minRadius", &Config::endRadius, false, -kMaxMotion, kMaxMotion},
    {"minRadiusVariance", &Config::endRadiusVar, false, -kMaxMotion, kMaxMotion},
    {"rotatePerSecond", &Config::rotatePerSecond, false, -kMaxTurn, kMaxTurn},
    {"rotatePerSecondVariance", &Config::rotatePerSecondVar, false, -kMaxTurn, kMaxTurn},
};

// GL's blend factors: anything else is not a factor at all.
constexpr BlendFactor kBlendFactors[] = {kZero,     kOne,
                                         kSrcColor, kOneMinusSrcColor,
                                         kSrcAlpha, kOneMinusSrcAlpha,
                                         kDstAlpha, kOneMinusDstAlpha,
                                         kDstColor, kOneMinusDstColor};

struct BlendKey {
  const char* key;
  float Config::*field;
};

constexpr BlendKey kBlends[] = {
    {"blendFuncSource", &Config::blendSrc},
    {"blendFuncDestination", &Config::blendDst},
};

struct VecKey {
  const char* prefix;
  Vec2 Config::*field;
  float limit;
};

constexpr VecKey kVecs[] = {
    {"sourcePositionVariance", &Config::posVar, kMaxMotion},
    {"gravity", &Config::gravity, kMaxMotion},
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

// The value the file gives for key, kept to lo..hi; a key it lacks (or a NaN or infinity)
// gives def. Each value changed is named in *clamped.
float readNumber(const PlistDict& d, const std::string& key, float def, float lo, float hi,
                 std::vector<std::string>* clamped) {
  if (!d.has(key)) return def;
  double v = d.number(key, def);
  double kept = std::isfinite(v) ? std::clamp(v, double{lo}, double{hi}) : double{def};
  if (kept != v && clamped) clamped->push_back(key + " " + formatNumber(v));
  return static_cast<float>(kept);
}

float readBlend(const PlistDict& d, const std::string& key, float def,
                std::vector<std::string>* clamped) {
  if (!d.has(key)) return def;
  double v = d.number(key, def);
  for (BlendFactor f : kBlendFactors)
    if (v == static_cast<double>(f)) return static_cast<float>(v);
  if (clamped) clamped->push_back(key + " " + formatNumber(v));
  return def;
}
}  // namespace

Config readParticleConfig(const PlistDict& d, std::vector<std::string>* missing,
                          std::vector<std::string>* clamped) {
  Config c;
  for (const auto& k : kFloats) {
    c.*k.field = readNumber(d, k.key, c.*k.field, k.lo, k.hi, clamped);
    if (k.required && !d.has(k.key) && missing) missing->push_back(k.key);
  }
  for (const auto& k : kBlends) c.*k.field = readBlend(d, k.key, c.*k.field, clamped);
  for (const auto& k : kVecs) {
    std::string p = k.prefix;
    Vec2& v = c.*k.field;
    v.x = readNumber(d, p + "x", 0, -k.limit, k.limit, clamped);
    v.y = readNumber(d, p + "y", 0, -k.limit, k.limit, clamped);
  }
  for (const auto& k : kColors) {
    std::string p = k.prefix;
    auto part = [&](const char* name) {
      return readNumber(d, p + name, 0, -kMaxColour, kMaxColour, clamped);
    };
    c.*k.field = {part("Red"), part("Green"), part("Blue"), part("Alpha")};
  }
  c.emitter = d.number("emitterType") == 1 ? Config::Radius : Config::Gravity;
  c.rotationIsDir = d.number("rotationIsDir") != 0;
  // Without a rate, the whole count is emitted over one lifespan.
  if (!d.has("emissionRate") && c.life > 0)
    c.emissionRate = std::min(c.maxParticles / c.life, kMaxCount);
  return c;
}

}  // namespace engine
