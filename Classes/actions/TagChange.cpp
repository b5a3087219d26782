// TagChange: sets the target's tag when it starts.
#include "actions/TagChange.h"

#include "engine/scene/node.h"

std::shared_ptr<TagChange> TagChange::create(const unsigned int& value) {
  return make<TagChange>(value);
}

void TagChange::apply(engine::Node& target) const {
  target.setTag(static_cast<int>(value_));
}
