// ZorderGlobal: a zero-length action that sets the target's global z-order when it starts.
#pragma once

#include <memory>

#include "actions/ValueAtStartAction.h"

class ZorderGlobal : public ValueAtStartAction {
 public:
  static std::shared_ptr<ZorderGlobal> create(const unsigned int& value);
  unsigned int getZorder() const { return value_; }
  engine::ActionPtr clone() const override { return create(value_); }

 protected:
  void apply(engine::Node& target) const override;
};
