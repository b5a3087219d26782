// Web Audio as the engine's audio backend: looping music with pause, resume and volume;
// effects with ids, loop, pitch, pan and gain, paused and resumed all together, stopped by id.
#pragma once

#include <string>

#include "engine/audio/audio_engine.h"

namespace web {

class WebAudio : public engine::AudioBackend {
 public:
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
};

}  // namespace web
