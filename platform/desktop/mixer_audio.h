// The SDL2_mixer audio backend: looping music with pause, resume and volume; effects with ids,
// loop, pan and gain, paused and resumed all together, stopped by id.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "desktop/deferred_audio.h"
#include "engine/audio/audio_engine.h"

namespace desktop {

// The game's sound: the mixer's device, opened on a thread of its own once begun.
std::unique_ptr<DeferredAudio> deferredMixerAudio();

class MixerAudio : public engine::AudioBackend {
 public:
  // Opens the audio device; nullptr with *error when there is none. What is worth saying about
  // the device goes to *notes when given, otherwise to the log.
  static std::unique_ptr<MixerAudio> open(std::string* error,
                                          std::vector<std::string>* notes = nullptr);
  ~MixerAudio() override;

  void playMusic(const std::string& path, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float v) override;
  unsigned playEffect(const std::string& path, bool loop, float pitch, float pan,
                      float gain) override;
  void stopEffect(unsigned id) override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void stopAllEffects() override;
  void setEffectsVolume(float v) override;

  // The mixer channel effect id plays on; -1 once it has ended or been stopped.
  int channelOf(unsigned id) const;

  struct State;

 private:
  MixerAudio();
  std::unique_ptr<State> s_;
};

}  // namespace desktop
