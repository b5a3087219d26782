// Moves, scales, rotations, fades, jumps, the instant actions and progress.
#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/scene/node.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"

namespace engine {

// Changes one property of a node over time or at a single moment. The timed actions record the
// node's value in startWithTarget, and update(t) then computes the new value from that record and
// the share t, so frame steps add up no rounding error. The instant ones do their work in execute.
// Actions for sprites or progress timers cast the target and do nothing on another kind of node.
// The easing classes at the end bend t for an inner action that they start and stop along with
// themselves.
std::shared_ptr<MoveTo> MoveTo::create(float d, Vec2 to) {
  return std::make_shared<MoveTo>(d, to);
}
void MoveTo::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  from_ = t->getPosition();
}
void MoveTo::update(float t) {
  if (target_) target_->setPosition(from_ + (to_ - from_) * t);
}

std::shared_ptr<MoveBy> MoveBy::create(float d, Vec2 by) {
  return std::make_shared<MoveBy>(d, by);
}
void MoveBy::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  from_ = t->getPosition();
}
// The position is set from from_, not added to the current one, so anything else that moved the
// node since the start is overwritten.
void MoveBy::update(float t) {
  if (target_) target_->setPosition(from_ + by_ * t);
}

std::shared_ptr<ScaleTo> ScaleTo::create(float d, float s) {
  return create(d, s, s);
}
std::shared_ptr<ScaleTo> ScaleTo::create(float d, float sx, float sy) {
  return std::make_shared<ScaleTo>(d, sx, sy);
}
void ScaleTo::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  fromX_ = t->getScaleX();
  fromY_ = t->getScaleY();
}
void ScaleTo::update(float t) {
  if (target_) target_->setScale(fromX_ + (toX_ - fromX_) * t, fromY_ + (toY_ - fromY_) * t);
}

std::shared_ptr<ScaleBy> ScaleBy::create(float d, float s) {
  return create(d, s, s);
}
std::shared_ptr<ScaleBy> ScaleBy::create(float d, float sx, float sy) {
  return std::make_shared<ScaleBy>(d, sx, sy);
}
void ScaleBy::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  fromX_ = t->getScaleX();
  fromY_ = t->getScaleY();
}
// The factor applies to the scale found at the start: from 2 with a factor of 1.5 the goal is 3,
// and t = 0.5 gives 2.5.
void ScaleBy::update(float t) {
  if (target_)
    target_->setScale(fromX_ + (fromX_ * byX_ - fromX_) * t, fromY_ + (fromY_ * byY_ - fromY_) * t);
}

std::shared_ptr<RotateTo> RotateTo::create(float d, float deg) {
  return std::make_shared<RotateTo>(d, deg);
}
void RotateTo::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  // fmod keeps the sign and drops whole turns, so from_ lies strictly between -360 and 360.
  from_ = std::fmod(t->getRotation(), 360.f);
  diff_ = to_ - from_;
  // Takes the shorter way round: from 350 to 10 the difference of -340 becomes 20, and the
  // rotation ends at 370, which looks the same as 10. One correction is enough while to_ lies
  // within -180 to 180.
  if (diff_ > 180) diff_ -= 360;
  if (diff_ < -180) diff_ += 360;
}
void RotateTo::update(float t) {
  if (target_) target_->setRotation(from_ + diff_ * t);
}

std::shared_ptr<RotateBy> RotateBy::create(float d, float deg) {
  return std::make_shared<RotateBy>(d, deg);
}
void RotateBy::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  // Unlike RotateTo, the angle is kept whole and by_ is not shortened, so 720 makes two full
  // turns.
  from_ = t->getRotation();
}
void RotateBy::update(float t) {
  if (target_) target_->setRotation(from_ + by_ * t);
}

std::shared_ptr<FadeTo> FadeTo::create(float d, uint8_t o) {
  return std::make_shared<FadeTo>(d, o);
}
void FadeTo::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  from_ = t->getOpacity();
}
void FadeTo::update(float t) {
  if (!target_) return;
  float v = from_ + (static_cast<float>(to_) - from_) * t;
  // Rounds, then clamps before the cast, because an overshooting ease can push the value out of
  // range and 260 would wrap to 4. Going from 255 to 0, t = 0.5 gives 127.5, which rounds to 128.
  target_->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)));
}

std::shared_ptr<DelayTime> DelayTime::create(float d) {
  return std::make_shared<DelayTime>(d);
}

std::shared_ptr<JumpBy> JumpBy::create(float d, Vec2 by, float h, int j) {
  return std::make_shared<JumpBy>(d, by, h, j);
}
void JumpBy::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  from_ = t->getPosition();
}
void JumpBy::update(float t) {
  if (!target_) return;
  // The share within the current jump. With 2 jumps, t = 0.25 gives 0.5, the top of the first one.
  float frac = std::fmod(t * static_cast<float>(jumps_), 1.f);
  // Past the end, as under an overshooting ease, the remainder would begin another hop; 0 keeps
  // the node on the ground line.
  if (t >= 1.f) frac = 0;
  // The parabola 4 * frac * (1 - frac) is 0 at both ends of a jump and 1 in the middle, so height_
  // is the peak above the straight path.
  float y = height_ * 4 * frac * (1 - frac) + by_.y * t;
  target_->setPosition(from_ + Vec2(by_.x * t, y));
}

std::shared_ptr<Show> Show::create() {
  return std::make_shared<Show>();
}
void Show::execute() {
  if (target_) target_->setVisible(true);
}
std::shared_ptr<Hide> Hide::create() {
  return std::make_shared<Hide>();
}
void Hide::execute() {
  if (target_) target_->setVisible(false);
}
std::shared_ptr<RemoveSelf> RemoveSelf::create(bool cleanup) {
  return std::make_shared<RemoveSelf>(cleanup);
}
// Removal can stop this action and destroy the node, so nothing may use target_ after this call.
void RemoveSelf::execute() {
  if (target_) target_->removeFromParent(cleanup_);
}
std::shared_ptr<CallFunc> CallFunc::create(std::function<void()> fn) {
  return std::make_shared<CallFunc>(std::move(fn));
}
// Calling an empty std::function throws, hence the test. The callback may remove the node this
// action runs on, so no work follows it.
void CallFunc::execute() {
  if (fn_) fn_();
}
std::shared_ptr<CallFuncN> CallFuncN::create(std::function<void(Node*)> fn) {
  return std::make_shared<CallFuncN>(std::move(fn));
}
// target_ is handed over as it is, without the null test that Show, Hide and Place make.
void CallFuncN::execute() {
  if (fn_) fn_(target_);
}
std::shared_ptr<Place> Place::create(Vec2 p) {
  return std::make_shared<Place>(p);
}
void Place::execute() {
  if (target_) target_->setPosition(p_);
}
std::shared_ptr<FlipX> FlipX::create(bool f) {
  return std::make_shared<FlipX>(f);
}
void FlipX::execute() {
  if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlippedX(flip_);
}

std::shared_ptr<ProgressFromTo> ProgressFromTo::create(float d, float from, float to) {
  return std::make_shared<ProgressFromTo>(d, from, to);
}
void ProgressFromTo::update(float t) {
  if (auto* p = dynamic_cast<ProgressTimer*>(target_)) p->setPercentage(from_ + (to_ - from_) * t);
}
std::shared_ptr<ProgressTo> ProgressTo::create(float d, float to) {
  return std::make_shared<ProgressTo>(d, to);
}
// Starts from the percentage the timer shows at that moment, where ProgressFromTo is given its
// start.
void ProgressTo::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  if (auto* p = dynamic_cast<ProgressTimer*>(t)) from_ = p->getPercentage();
}
void ProgressTo::update(float t) {
  if (auto* p = dynamic_cast<ProgressTimer*>(target_)) p->setPercentage(from_ + (to_ - from_) * t);
}

// --- easing
void ActionEase::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  inner_->startWithTarget(t);
}
// The inner action is stopped first, so it can do its own ending work, such as an Animate
// restoring the picture.
void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}
std::shared_ptr<EaseBackIn> EaseBackIn::create(IntervalPtr inner) {
  return std::make_shared<EaseBackIn>(std::move(inner));
}
// The ends are returned exactly, free of rounding. In between, with a positive overshoot s, the
// result is negative while t is below s / (s + 1), so the motion first backs away from its goal.
float EaseBackIn::ease(float t) const {
  if (t == 0 || t == 1) return t;
  return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}
std::shared_ptr<EaseBackOut> EaseBackOut::create(IntervalPtr inner) {
  return std::make_shared<EaseBackOut>(std::move(inner));
}
// EaseBackIn turned around: the result equals 1 - EaseBackIn(1 - t), so it passes 1 and then
// settles back on it.
float EaseBackOut::ease(float t) const {
  if (t == 0 || t == 1) return t;
  t -= 1;
  return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}
std::shared_ptr<EaseSineOut> EaseSineOut::create(IntervalPtr inner) {
  return std::make_shared<EaseSineOut>(std::move(inner));
}
// Fast at first, slowing to the end: a third of the time already gives half the way.
float EaseSineOut::ease(float t) const {
  return std::sin(t * kPi / 2);
}

}  // namespace engine
