// TagChange: a zero-length action that sets the target's tag when it starts.
#pragma once

#include <memory>

#include "actions/ValueAtStartAction.h"

class TagChange : public ValueAtStartAction {
 public:
  static std::shared_ptr<TagChange> create(const unsigned int& value);
  unsigned int getTagValue() const { return value_; }
  engine::ActionPtr clone() const override { return create(value_); }

 protected:
  void apply(engine::Node& target) const override;
};
