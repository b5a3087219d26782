// The audio engine facade: resolves names, keeps the state the game reads, traces, and hands
// the sound to the backend.
#include "engine/audio/audio_engine.h"

#include "engine/io/file_utils.h"
#include "engine/log.h"

namespace engine {
namespace {
// Handing out a reference to the holder lets getInstance fill it and reset empty it. Being local
// to the function, it is built at the first call.
std::unique_ptr<AudioEngine>& instance() {
  static std::unique_ptr<AudioEngine> a;
  return a;
}

// What the backend is told to play: the file's path, or, for a name no search folder holds
// while a file source stands behind them, the name itself (the phone plays it from its package).
std::string soundLocation(const std::string& file) {
  auto* files = FileUtils::getInstance();
  if (files->hasFileSource() && !file.empty() && file.front() != '/' && !files->isFileExist(file))
    return file;
  return files->fullPathForFilename(file);
}
}  // namespace

void RecordingAudioBackend::playMusic(const std::string& path, bool loop) {
  music = path;
  musicLoop = loop;
  musicPlaying = true;
  musicPaused = false;
}
void RecordingAudioBackend::stopMusic() {
  musicPlaying = false;
  musicPaused = false;
}
unsigned RecordingAudioBackend::playEffect(const std::string& path, bool loop, float pitch,
                                           float pan, float gain) {
  unsigned id = nextId++;
  effects[id] = {path, loop, pitch, pan, gain, false};
  return id;
}
void RecordingAudioBackend::pauseAllEffects() {
  // Marks only the effects recorded so far; playEffect does not look at this, so a later effect is
  // not held back.
  for (auto& [id, e] : effects) e.paused = true;
}
void RecordingAudioBackend::resumeAllEffects() {
  for (auto& [id, e] : effects) e.paused = false;
}

// A recording backend stands in from the start, so the calls below can use backend_ without a null
// check.
AudioEngine::AudioEngine() : backend_(std::make_unique<RecordingAudioBackend>()) {}

AudioEngine* AudioEngine::getInstance() {
  // Made at first use, and made afresh after reset, which leaves earlier pointers dangling and
  // puts the recording backend back.
  if (!instance()) instance().reset(new AudioEngine());
  return instance().get();
}

void AudioEngine::reset() {
  instance().reset();
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> b) {
  backend_ = b ? std::move(b) : std::make_unique<RecordingAudioBackend>();
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  if (trace_) log("audio: music %s%s", file.c_str(), loop ? " loop" : "");
  // Set before the file is checked, so the flags tell what was asked for even when the file is
  // refused and the backend hears nothing.
  musicPlaying_ = true;
  musicPaused_ = false;
  std::string path = playable(file, kMusicFile);
  if (path.empty()) return;
  backend_->playMusic(path, loop);
  // Sent again after every start, so a volume set earlier holds for the new track too.
  backend_->setMusicVolume(musicVolume_);
}

// Gives the location to hand to the backend, or an empty string for silence. With a file source,
// "hit.wav" found in no folder comes back unchanged and skips the check; an absolute path may also
// come back unchanged, so the slash test keeps it checked.
std::string AudioEngine::playable(const std::string& file, const FileKind& kind) {
  std::string path = soundLocation(file);
  // A name the file source stands for is the phone's to play (and to bound) from its package.
  if (path == file && !file.empty() && file.front() != '/') return path;
  // A refused path is remembered, so it is logged once and stays silent afterwards, even if the
  // file is mended meanwhile.
  if (path.empty() || refused_.count(path)) return {};
  std::string why = fileRefusal(path, kind);
  if (why.empty()) return path;
  log("audio: \"%s\": %s; it stays silent", file.c_str(), why.c_str());
  refused_.insert(path);
  return {};
}

void AudioEngine::stopBackgroundMusic() {
  if (trace_) log("audio: music stop");
  musicPlaying_ = false;
  backend_->stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
  if (trace_) log("audio: music pause");
  musicPaused_ = true;
  backend_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
  if (trace_) log("audio: music resume");
  musicPaused_ = false;
  backend_->resumeMusic();
}

void AudioEngine::setBackgroundMusicVolume(float v) {
  // Clamped before it is stored, so the engine and the backend agree: 1.7 becomes 1, -0.2 becomes
  // 0.
  if (v < 0) v = 0;
  if (v > 1) v = 1;
  if (trace_) log("audio: music volume %.1f", v);
  musicVolume_ = v;
  backend_->setMusicVolume(v);
}

// Returns 0 without asking the backend when there is nothing to play; otherwise the backend's own
// id, the one stopEffect passes back.
unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                 float gain) {
  if (trace_) log("audio: effect %s", file.c_str());
  std::string path = playable(file, kSoundEffectFile);
  if (path.empty()) return 0;
  return backend_->playEffect(path, loop, pitch, pan, gain);
}

void AudioEngine::stopEffect(unsigned id) {
  if (trace_) log("audio: stop effect %u", id);
  backend_->stopEffect(id);
}

void AudioEngine::pauseAllEffects() {
  if (trace_) log("audio: pause all");
  backend_->pauseAllEffects();
}

void AudioEngine::resumeAllEffects() {
  if (trace_) log("audio: resume all");
  backend_->resumeAllEffects();
}

void AudioEngine::stopAllEffects() {
  if (trace_) log("audio: stop all");
  backend_->stopAllEffects();
}

// Clamped like the music volume, but not sent again by playEffect, so the backend has to keep it
// for later effects.
void AudioEngine::setEffectsVolume(float v) {
  if (v < 0) v = 0;
  if (v > 1) v = 1;
  if (trace_) log("audio: effects volume %.1f", v);
  effectsVolume_ = v;
  backend_->setEffectsVolume(v);
}

}  // namespace engine
