// The shared shape of the zero-length actions that set one value on their target when they
// start (a tag, a local or a global z-order), so that change lands at a chosen point.
#pragma once

#include <memory>

#include "engine/scene/action.h"

class ValueAtStartAction : public engine::ActionInterval {
 public:
  bool init(const unsigned int& value) {
    value_ = value;
    return true;
  }
  void startWithTarget(engine::Node* target) override {
    engine::ActionInterval::startWithTarget(target);
    if (target) apply(*target);
  }
  void update(float) override {}

 protected:
  virtual void apply(engine::Node& target) const = 0;
  template <class T>
  static std::shared_ptr<T> make(const unsigned int& value) {
    auto a = std::make_shared<T>();
    if (!a->init(value)) return nullptr;
    return a;
  }
  unsigned int value_ = 0;
};
