// Particle systems from particle-designer property lists (gravity and radial emitters). A
// missing or broken file gives an empty system; it can stop emitting and remove itself once
// its last particle has died.
#pragma once

#include <memory>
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
  bool initWithDictionary(const PlistDict& d, const std::string& dir);

  void stopSystem();
  void resetSystem();
  bool isActive() const { return active_; }
  void setAutoRemoveOnFinish(bool v) { autoRemove_ = v; }
  bool isAutoRemoveOnFinish() const { return autoRemove_; }
  size_t getParticleCount() const { return particles_.size(); }
  int getTotalParticles() const { return maxParticles_; }
  float getDuration() const { return duration_; }
  void setDuration(float d) { duration_ = d; }
  const std::shared_ptr<Texture>& getTexture() const { return texture_; }

  void onEnter() override;
  void update(float dt);
  void draw(Renderer& r, const AffineTransform& t) override;

  struct Config;
  struct Particle;

 private:
  std::unique_ptr<Config> cfg_;
  std::vector<Particle> particles_;
  std::shared_ptr<Texture> texture_;
  int maxParticles_ = 0;
  float duration_ = 0;
  float elapsed_ = 0;
  float emitCounter_ = 0;
  bool active_ = false;
  bool autoRemove_ = false;
};

}  // namespace engine
