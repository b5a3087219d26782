// SoundAction: the effect starts with the action and is stopped by its id when it stops.
#include "actions/SoundAction.h"

#include "engine/audio/audio_engine.h"

using namespace engine;

// Ties a sound effect to an action's lifetime: starting the action plays the file and keeps the
// id, and stopping it uses that id to end the sound. The duration given, not the clip's length,
// decides how long the action runs.
std::shared_ptr<SoundAction> SoundAction::create(const std::string& file, float duration,
                                                 int loop) {
  auto a = std::make_shared<SoundAction>();
  if (!a->init(file, duration, loop)) return nullptr;
  return a;
}

bool SoundAction::init(const std::string& file, float duration, int loopFlag) {
  fileName = file;
  duration_ = duration < 0 ? 0 : duration;
  loop = loopFlag;
  return true;
}

ActionPtr SoundAction::clone() const {
  return create(fileName, duration_, loop);
}

// A sound has no backward form here, so the reverse is the same as a clone.
std::shared_ptr<SoundAction> SoundAction::reverse() const {
  return create(fileName, duration_, loop);
}

void SoundAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Any non-zero loop value repeats the effect. Each start overwrites the id, so stop() reaches
  // only the latest sound.
  soundId = AudioEngine::getInstance()->playEffect(fileName, loop != 0, 1.0f, 0.0f, 1.0f);
}

void SoundAction::stop() {
  ActionInterval::stop();
  AudioEngine::getInstance()->stopEffect(soundId);
}
