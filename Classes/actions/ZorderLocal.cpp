// ZorderLocal: sets the target's local z-order when it starts.
#include "actions/ZorderLocal.h"

#include "engine/scene/node.h"

std::shared_ptr<ZorderLocal> ZorderLocal::create(const unsigned int& value) {
  return make<ZorderLocal>(value);
}

void ZorderLocal::apply(engine::Node& target) const {
  target.setLocalZOrder(static_cast<int>(value_));
}
