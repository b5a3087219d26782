// Action bases: starting, stopping and the elapsed-time step of interval actions.
#include "engine/scene/action.h"

namespace engine {
namespace {
// Summed frame times can fall just short of the duration: 0.99995 of 1 second counts as finished.
constexpr double kTimeEpsilon = 1e-4;
}

void Action::startWithTarget(Node* target) {
  target_ = target;
  stopped_ = false;
}

void Action::stop() {
  stopped_ = true;
}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
}

// The last step passes exactly 1, however far the time overshoots. A zero duration ends at once
// and is never divided by.
void ActionInterval::step(float dt) {
  elapsed_ += dt;
  bool end = elapsed_ + kTimeEpsilon >= duration_;
  update(end ? 1.f : static_cast<float>(elapsed_ / duration_));
}

bool ActionInterval::isDone() const {
  return elapsed_ + kTimeEpsilon >= duration_;
}

void ActionInstant::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Rearmed on each start, so execute() runs once per start however often update is called.
  done_ = false;
}

void ActionInstant::update(float) {
  if (done_) return;
  done_ = true;
  execute();
}

}  // namespace engine
