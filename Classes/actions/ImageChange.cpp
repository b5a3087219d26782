// ImageChange: a wait of the action's duration, then a one-frame animation to the new image.
#include "actions/ImageChange.h"

#include "engine/actions/actions.h"
#include "engine/actions/animate.h"
#include "engine/scene/node.h"

using namespace engine;

// Holds a picture's file name and a wait, and on start gives the target a separate sequence that
// waits and then shows the picture. The action's own update does nothing; its duration only keeps
// its place in a surrounding sequence. Clones are built anew from the file name and the duration.
std::shared_ptr<ImageChange> ImageChange::create(const std::string& file, float duration) {
  auto a = std::make_shared<ImageChange>();
  if (!a->init(file, duration)) return nullptr;
  return a;
}

std::shared_ptr<ImageChange> ImageChange::create(const std::string& file) {
  return create(file, 0);
}

bool ImageChange::init(const std::string& file, float duration) {
  fileName = file;
  // A negative duration counts as 0, so the swap comes without a wait.
  duration_ = duration < 0 ? 0 : duration;
  return true;
}

bool ImageChange::init(const std::string& file) {
  return init(file, 0);
}

ActionPtr ImageChange::clone() const {
  return create(fileName, duration_);
}

void ImageChange::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  auto frame = Animation::createWithFiles({fileName}, 0.1f, 1);
  // Restoring would bring the old picture back when the one-frame animation ends; the new one has
  // to stay.
  frame->setRestoreOriginalFrame(false);
  target->runAction(Sequence::create(DelayTime::create(duration_), Animate::create(frame)));
}

void ImageChange::stop() {
  ActionInterval::stop();
}
