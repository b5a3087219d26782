// The audio engine: looping background music and sound effects with ids. Names go through the
// file search path; a missing file is silent, and so (after one line) is a file that is not a
// regular file or is larger than its kind may be. A backend plays (SDL2_mixer) or records.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

struct FileKind;

// A sound effect is decoded whole into memory: one that plays longer than this is refused (the
// pack's effects last a second or two), as is a file larger than an effect may be.
inline constexpr double kMaxEffectSeconds = 30;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void playMusic(const std::string& path, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void setMusicVolume(float v) = 0;
  // Returns an id > 0, or 0 when the effect could not be played.
  virtual unsigned playEffect(const std::string& path, bool loop, float pitch, float pan,
                              float gain) = 0;
  virtual void stopEffect(unsigned id) = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual void stopAllEffects() = 0;
  virtual void setEffectsVolume(float v) = 0;
};

// Keeps the state a player would hear; used headless and by tests.
class RecordingAudioBackend : public AudioBackend {
 public:
  struct Effect {
    std::string path;
    bool loop = false;
    float pitch = 1, pan = 0, gain = 1;
    bool paused = false;
  };
  void playMusic(const std::string& path, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override { musicPaused = true; }
  void resumeMusic() override { musicPaused = false; }
  void setMusicVolume(float v) override { musicVolume = v; }
  unsigned playEffect(const std::string& path, bool loop, float pitch, float pan,
                      float gain) override;
  void stopEffect(unsigned id) override { effects.erase(id); }
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void stopAllEffects() override { effects.clear(); }
  void setEffectsVolume(float v) override { effectsVolume = v; }

  std::string music;
  bool musicLoop = false;
  bool musicPlaying = false;
  bool musicPaused = false;
  float musicVolume = 1;
  float effectsVolume = 1;
  // Looping effects stay until stopped; one-shot effects are kept too (tests read them).
  std::map<unsigned, Effect> effects;
  unsigned nextId = 1;
};

class AudioEngine {
 public:
  static AudioEngine* getInstance();
  static void reset();
  // Takes the backend; nullptr gives the recording backend.
  void setBackend(std::unique_ptr<AudioBackend> b);
  AudioBackend* backend() { return backend_.get(); }
  // Log every start, pause, resume, stop and volume change as "audio: ...".
  void setTrace(bool t) { trace_ = t; }

  void playBackgroundMusic(const std::string& file, bool loop = true);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void setBackgroundMusicVolume(float v);
  float getBackgroundMusicVolume() const { return musicVolume_; }

  unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                      float gain = 1);
  void stopEffect(unsigned id);
  void pauseAllEffects();
  void resumeAllEffects();
  void stopAllEffects();
  void setEffectsVolume(float v);
  float getEffectsVolume() const { return effectsVolume_; }

 private:
  AudioEngine();
  // The path of `file` when it may be played as `kind`; "" (after one line a file) when not.
  std::string playable(const std::string& file, const FileKind& kind);
  std::unique_ptr<AudioBackend> backend_;
  std::set<std::string> refused_;
  bool trace_ = false;
  bool musicPlaying_ = false;
  bool musicPaused_ = false;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
};

}  // namespace engine
