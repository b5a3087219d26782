// ZorderLocal: a zero-length action that sets the target's local z-order when it starts.
#pragma once

#include <memory>

#include "actions/ValueAtStartAction.h"

class ZorderLocal : public ValueAtStartAction {
 public:
  static std::shared_ptr<ZorderLocal> create(const unsigned int& value);
  unsigned int getZorder() const { return value_; }
  engine::ActionPtr clone() const override { return create(value_); }

 protected:
  void apply(engine::Node& target) const override;
};
