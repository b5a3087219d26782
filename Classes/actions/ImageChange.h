// ImageChange: an action that swaps a sprite's picture at the end of its duration, so a
// picture change can sit at a chosen point of a sequence.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/action.h"

class ImageChange : public engine::ActionInterval {
 public:
  static std::shared_ptr<ImageChange> create(const std::string& file, float duration);
  static std::shared_ptr<ImageChange> create(const std::string& file);

  const std::string& getFileName() const { return fileName; }
  bool init(const std::string& file, float duration);
  bool init(const std::string& file);
  engine::ActionPtr clone() const override;

  // Launches the swap on the target as its own action: stopping this one does not cancel it.
  void startWithTarget(engine::Node* target) override;
  void stop() override;
  void update(float) override {}

 private:
  std::string fileName;
};
