// ZorderGlobal: sets the target's global z-order when it starts.
#include "actions/ZorderGlobal.h"

#include "engine/scene/node.h"

std::shared_ptr<ZorderGlobal> ZorderGlobal::create(const unsigned int& value) {
  return make<ZorderGlobal>(value);
}

void ZorderGlobal::apply(engine::Node& target) const {
  target.setGlobalZOrder(static_cast<float>(value_));
}
