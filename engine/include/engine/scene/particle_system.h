// Particle systems from particle-designer property lists (gravity and radial emitters). A
// missing or broken file gives an empty system; it can stop emitting and remove itself once
// its last particle has died. It simulates with or without a renderer. Each definition file is
// read and checked once (again only when the file changes), however often it bursts.
#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/node.h"

namespace engine {

class Texture;
struct PlistDict;

class ParticleSystem : public Node {
 public:
  // Never null: a file that cannot be read gives an empty system after one log line.
  static std::shared_ptr<ParticleSystem> create(const std::string& plistFile);
  ParticleSystem();
  ~ParticleSystem() override;
  bool initWithFile(const std::string& file);
  // dir: the folder a texture file name is looked up in first ("" for the search path only).
  bool initWithDictionary(const PlistDict& d, const std::string& dir);

  void stopSystem();
  void resetSystem();
  bool isActive() const { return active_; }
  void setAutoRemoveOnFinish(bool v) { autoRemove_ = v; }
  bool isAutoRemoveOnFinish() const { return autoRemove_; }
  size_t getParticleCount() const { return particles_.size(); }
  int getTotalParticles() const { return maxParticles_; }
  // Seconds of emission; -1 emits until stopped.
  float getDuration() const { return duration_; }
  const std::shared_ptr<Texture>& getTexture() const { return texture_; }
  BlendFunc getBlendFunc() const { return blend_; }

  void onEnter() override;
  void update(float dt);
  void draw(Renderer& r, const AffineTransform& t) override;

  struct Config;
  struct Particle {
    Vec2 pos;     // from the emitter, in its space
    Vec2 origin;  // where the emitter stood in the world when the particle was born
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;  // degrees, clockwise
    float timeToLive = 0;
    Vec2 dir;  // gravity emitters
    float radialAccel = 0, tangentialAccel = 0;
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;  // radial emitters
  };
  // The live particles.
  const std::vector<Particle>& getParticles() const { return particles_; }

 private:
  // *sayTextureFault: whether a texture that cannot be had is still to be said (it is said
  // once per definition, and this turns false).
  bool setUp(const PlistDict& d, const std::string& dir, bool* sayTextureFault);
  void emit(Vec2 origin);
  void step(Particle& p, float dt) const;
  float random11();

  std::unique_ptr<Config> cfg_;
  std::vector<Particle> particles_;
  std::shared_ptr<Texture> texture_;
  BlendFunc blend_ = BlendFunc::premultiplied();
  int maxParticles_ = 0;
  float duration_ = 0;
  float elapsed_ = 0;
  float emitCounter_ = 0;
  bool active_ = false;
  bool autoRemove_ = false;
  // Its own random source, so bursts neither use up nor depend on the game's random numbers.
  std::minstd_rand rng_;
};

}  // namespace engine
