// Frame animations: a list of pictures shown in turn on a sprite.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/action.h"

namespace engine {

class Texture;

class Animation {
 public:
  static std::shared_ptr<Animation> create();
  // Frames from image files, through the texture cache.
  static std::shared_ptr<Animation> createWithFiles(const std::vector<std::string>& files,
                                                    float delayPerFrame, unsigned loops = 1);
  void addSpriteFrameWithFile(const std::string& file);
  void setDelayPerUnit(float d) { delay_ = d; }
  void setLoops(unsigned n) { loops_ = n; }
  unsigned getLoops() const { return loops_; }
  // When true the sprite shows its original picture again once the animation ends.
  void setRestoreOriginalFrame(bool r) { restore_ = r; }
  bool getRestoreOriginalFrame() const { return restore_; }
  const std::vector<std::shared_ptr<Texture>>& frames() const { return frames_; }
  const std::vector<std::string>& frameFiles() const { return files_; }
  float getDuration() const { return delay_ * static_cast<float>(frames_.size()); }

 private:
  std::vector<std::shared_ptr<Texture>> frames_;
  std::vector<std::string> files_;
  float delay_ = 0.1f;
  unsigned loops_ = 1;
  bool restore_ = false;
};

class Animate : public ActionInterval {
 public:
  static std::shared_ptr<Animate> create(std::shared_ptr<Animation> anim);
  explicit Animate(std::shared_ptr<Animation> anim);
  void startWithTarget(Node* t) override;
  void stop() override;
  void update(float t) override;
  ActionPtr clone() const override { return create(anim_); }

 private:
  std::shared_ptr<Animation> anim_;
  std::shared_ptr<Texture> original_;
  std::string originalFile_;
  int shown_ = -1;
};

}  // namespace engine
