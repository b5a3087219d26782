// SoundAction: an action that plays a sound effect while it runs and stops it when it stops.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/action.h"

class SoundAction : public engine::ActionInterval {
 public:
  static std::shared_ptr<SoundAction> create(const std::string& file, float duration, int loop);

  const std::string& getFileName() const { return fileName; }
  unsigned int getID() const { return soundId; }
  int getIDD() const { return loop; }
  bool init(const std::string& file, float duration, int loop);
  engine::ActionPtr clone() const override;
  std::shared_ptr<SoundAction> reverse() const;

  void startWithTarget(engine::Node* target) override;
  void stop() override;
  void update(float) override {}

 private:
  std::string fileName;
  unsigned int soundId = 0;
  int loop = 0;
};
