// Sequence, spawn, repeat and repeat-forever. A child's callback may remove the node the
// composition runs on; every loop checks that the composition is still running.
#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/log.h"

namespace engine {
namespace {
// Runs interval actions one after another, side by side, or over and over. Each composition starts
// its children on its own target, hands them their share of the time, and stops them as they
// finish. Sequence and Spawn work from the share t given to update, while the repeats count time
// in step. A moment within kTimeEpsilon of an end counts as reached, so rounding leaves no sliver
// of a child unplayed. After any child call that may run a callback, stopped_ is read before
// another child is touched.
constexpr double kTimeEpsilon = 1e-4;
// Bounds the work of one Repeat step when its cycles have no length: 250000 such cycles take three
// steps.
constexpr uint64_t kMaxCyclesPerStep = 100000;
}  // namespace

// --- Sequence
Sequence::Sequence(std::vector<IntervalPtr> actions) : CompositeAction(std::move(actions)) {
  // Summed in double, so the end times of a long sequence do not drift; ends_[i] is when child i
  // finishes.
  double total = 0;
  for (auto& a : actions_) {
    total += a->getDuration();
    ends_.push_back(total);
  }
  duration_ = static_cast<float>(total);
}

void Sequence::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  // -1 means no child has started. The first starts in update, and each later one only after its
  // predecessor has reached its end, so it reads the node's values as they then stand.
  current_ = -1;
}

// Only the current child can be running: earlier ones were stopped as they finished, and later
// ones have not started.
void Sequence::stop() {
  if (current_ >= 0 && current_ < static_cast<int>(actions_.size()) &&
      !actions_[current_]->isStopped())
    actions_[current_]->stop();
  ActionInterval::stop();
}

void Sequence::update(float t) {
  if (actions_.empty()) return;
  const int n = static_cast<int>(actions_.size());
  double now = duration_ > 0 ? static_cast<double>(t) * duration_ : (t >= 1 ? 1.0 : 0.0);
  if (current_ < 0) {
    current_ = 0;
    actions_[0]->startWithTarget(target_);
  }
  for (;;) {
    if (stopped_) return;
    auto a = actions_[current_];
    double start = current_ ? ends_[current_ - 1] : 0, end = ends_[current_];
    double d = end - start;
    bool last = current_ == n - 1;
    // One update may pass several children. With lengths 1, 0 and 2, t = 0.5 is time 1.5: the
    // first two are completed in turn, and the third gets (1.5 - 1) / 2 = 0.25. current_ only
    // moves forward, so a t that falls back does not reopen a finished child.
    if (!last && now + kTimeEpsilon >= end) {
      a->update(1);
      // If the callback stopped the sequence, stop() has already dealt with this child, and the
      // next one must not start.
      if (stopped_) return;
      a->stop();
      ++current_;
      actions_[current_]->startWithTarget(target_);
      continue;
    }
    double local = d > 0 ? (now - start) / d : 1.0;
    // duration_ is a float and ends_ are doubles, so the last share can come out just under 1; the
    // child must still receive its full end.
    if (last && t >= 1 && local < 1) local = 1;
    a->update(static_cast<float>(local));
    return;
  }
}

// --- Spawn
Spawn::Spawn(std::vector<IntervalPtr> actions) : CompositeAction(std::move(actions)) {
  float longest = 0;
  for (auto& a : actions_) longest = std::max(longest, a->getDuration());
  duration_ = longest;
}

void Spawn::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  // Marks who has ended, so that a finished child is neither updated nor stopped again.
  finished_.assign(actions_.size(), false);
  for (auto& a : actions_) {
    a->startWithTarget(t);
    if (stopped_) return;
  }
}

void Spawn::stop() {
  for (size_t i = 0; i < actions_.size(); ++i)
    if (!finished_.empty() && !finished_[i] && !actions_[i]->isStopped()) actions_[i]->stop();
  ActionInterval::stop();
}

void Spawn::update(float t) {
  double now = duration_ > 0 ? static_cast<double>(t) * duration_ : (t >= 1 ? 1.0 : 0.0);
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (stopped_) return;
    if (finished_[i]) continue;
    auto a = actions_[i];
    double d = a->getDuration();
    if (d >= duration_ && duration_ > 0) {
      a->update(t);  // the longest child follows t itself (easing may overshoot)
      if (t >= 1 && !stopped_) {
        finished_[i] = true;
        a->stop();
      }
      continue;
    }
    // Shorter children run on their own clock: with lengths 2 and 0.5, t = 0.125 is time 0.25,
    // half of the short one. Children without length complete on the first update.
    if (d > 0 && now + kTimeEpsilon < d) {
      a->update(static_cast<float>(now / d));
    } else {
      a->update(1);
      if (stopped_) return;
      finished_[i] = true;
      a->stop();
    }
  }
}

// --- Repeat
std::shared_ptr<Repeat> Repeat::create(IntervalPtr inner, unsigned times) {
  return std::make_shared<Repeat>(std::move(inner), times);
}

Repeat::Repeat(IntervalPtr inner, unsigned times)
    : inner_(std::move(inner)),
      times_(times),
      total_(static_cast<double>(inner_->getDuration()) * times) {
  duration_ = static_cast<float>(total_);
}

void Repeat::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  cycle_ = 0;
  if (times_ > 0) inner_->startWithTarget(t);
}

void Repeat::stop() {
  if (!inner_->isStopped()) inner_->stop();
  ActionInterval::stop();
}

// Counts completed cycles, not time, so rounding cannot end the action before its last cycle. With
// times_ of 0 it is done at once and the inner action never starts.
bool Repeat::isDone() const {
  return cycle_ >= times_;
}

void Repeat::step(float dt) {
  elapsed_ += dt;
  if (times_ == 0) return;
  double d = inner_->getDuration();
  uint64_t done = 0;
  // elapsed_ runs over all cycles, so a long step catches up. With cycles of 0.5 and 1.2 elapsed,
  // two are completed and the third gets (1.2 - 1.0) / 0.5 = 0.4.
  while (cycle_ < times_ && !stopped_) {
    double start = static_cast<double>(cycle_) * d;
    if (d > 0 && elapsed_ + kTimeEpsilon < start + d) {
      inner_->update(static_cast<float>((elapsed_ - start) / d));
      return;
    }
    inner_->update(1);
    if (stopped_) return;
    inner_->stop();
    ++cycle_;
    // Starting again records fresh start values, so a repeated MoveBy goes on from where the last
    // cycle left the node.
    if (cycle_ < times_) inner_->startWithTarget(target_);
    if (d <= 0 && ++done >= kMaxCyclesPerStep) return;  // zero-length cycles: one batch a frame
  }
}

void Repeat::update(float t) {
  // Inside a sequence or an ease: drive by the share of the whole.
  double target = static_cast<double>(t) * total_;
  double delta = target - elapsed_;
  // At the end, pushes the time slightly past the total, so the last cycle completes despite the
  // cast to float. It also gives cycles without length a positive delta to run on.
  if (t >= 1) delta = std::max(delta, total_ - elapsed_ + 2 * kTimeEpsilon);
  // A share that stands still or falls back is ignored; cycles are not rewound.
  if (delta > 0) step(static_cast<float>(delta));
}

// --- RepeatForever
std::shared_ptr<RepeatForever> RepeatForever::create(IntervalPtr inner) {
  return std::make_shared<RepeatForever>(std::move(inner));
}

void RepeatForever::startWithTarget(Node* t) {
  Action::startWithTarget(t);
  inner_->startWithTarget(t);
}

void RepeatForever::stop() {
  if (!inner_->isStopped()) inner_->stop();
  Action::stop();
}

void RepeatForever::step(float dt) {
  inner_->step(dt);
  if (stopped_ || !inner_->isDone()) return;
  // Read before the inner action restarts. If a cycle of 1 second ends at 1.02, the 0.02 goes into
  // the next cycle, so the loop does not fall behind. An inner action without length gets no extra
  // step and runs one round per call.
  double overflow = inner_->getElapsed() - inner_->getDuration();
  inner_->stop();
  inner_->startWithTarget(target_);
  if (overflow > kTimeEpsilon && inner_->getDuration() > 0)
    inner_->step(static_cast<float>(overflow));
}

}  // namespace engine
