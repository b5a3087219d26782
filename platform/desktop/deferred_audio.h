// Sound whose device opens on a thread of its own. A sound server can take a long while to
// answer, or to say there is none (hundreds of milliseconds on a busy machine), and the first
// frame should not wait for it. Until the device is open, what a player would hear is kept: the
// music asked for with its volume and pause, the effects volume, the looping effects; all of it
// is handed to the device once it opens. A one-shot effect asked for meanwhile is not played: it
// would come late.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"

namespace desktop {

class DeferredAudio : public engine::AudioBackend {
 public:
  // What opening the device gave: the device, or nullptr and why there is none; the lines to
  // log (the opening thread does not write the log itself).
  struct Opened {
    std::unique_ptr<engine::AudioBackend> device;
    std::string why;
    std::vector<std::string> notes;
  };
  // Runs on the opening thread.
  using Opener = std::function<Opened()>;

  // Keeps what is asked for; the device starts opening at begin().
  explicit DeferredAudio(Opener open);
  // Does not wait for a device still opening: its thread closes it once open.
  ~DeferredAudio() override;

  // True while any device is still being opened: the process may then end without waiting
  // for it (std::_Exit), once everything the game keeps is written.
  static bool anyOpening();

  // Starts the opening thread (once). The desktop begins after the first frame is shown:
  // loading the mixer and meeting the sound server would otherwise slow that frame down.
  void begin();
  // Takes the device over once the thread has opened it (or logs once that there is none);
  // called every frame, and before every call below.
  void poll();
  // True until the device is open or known to be missing.
  bool opening() const { return !settled_; }
  // The opened device, once poll() has taken it over.
  engine::AudioBackend* device() { return device_.get(); }

  // Everything but the effects' ids goes straight to where calls go now.
  void playMusic(const std::string& path, bool loop) override {
    forward(&AudioBackend::playMusic, path, loop);
  }
  void stopMusic() override { forward(&AudioBackend::stopMusic); }
  void pauseMusic() override { forward(&AudioBackend::pauseMusic); }
  void resumeMusic() override { forward(&AudioBackend::resumeMusic); }
  void setMusicVolume(float v) override { forward(&AudioBackend::setMusicVolume, v); }
  unsigned playEffect(const std::string& path, bool loop, float pitch, float pan,
                      float gain) override;
  void stopEffect(unsigned id) override;
  void pauseAllEffects() override { forward(&AudioBackend::pauseAllEffects); }
  void resumeAllEffects() override { forward(&AudioBackend::resumeAllEffects); }
  void stopAllEffects() override { forward(&AudioBackend::stopAllEffects); }
  void setEffectsVolume(float v) override { forward(&AudioBackend::setEffectsVolume, v); }

 private:
  struct Opening;
  void handOver();
  // Where calls go: the device once open, what is kept while it opens, nothing when there is
  // no device.
  engine::AudioBackend* sink();
  template <class... Params, class... Args>
  void forward(void (AudioBackend::*call)(Params...), const Args&... args) {
    if (auto* s = sink()) (s->*call)(args...);
  }

  Opener open_;  // empty once begun
  std::shared_ptr<Opening> opening_;
  bool settled_ = false;
  std::unique_ptr<engine::AudioBackend> device_;
  // What a player would hear, kept while the device opens (one-shot effects never enter it).
  engine::RecordingAudioBackend pending_;
  std::map<unsigned, unsigned> toDevice_;  // the ids given out before, as the device's ids
};

}  // namespace desktop
