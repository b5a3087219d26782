// The device opens on its own thread; the game's calls stay on the main thread and meet the
// device only once poll() has taken it over, so the device needs no locking of its own.
#include "desktop/deferred_audio.h"

#include <pthread.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/log.h"

namespace desktop {
namespace {

std::atomic<int> s_opening{0};

// Ids given out before the device opens count down from the top, so they never meet the
// device's own, which count up from 1.
constexpr unsigned kFirstEarlyId = 0xFFFFFFFFu;

}  // namespace

// What the opening thread and the game share. The thread outlives the game's side when the
// game stops before the device has opened; it then closes the device itself.
struct DeferredAudio::Opening {
  std::mutex m;
  bool done = false, abandoned = false;
  Opened opened;
};

bool DeferredAudio::anyOpening() {
  return s_opening.load() > 0;
}

DeferredAudio::DeferredAudio(Opener open) : opening_(std::make_shared<Opening>()) {
  ++s_opening;
  std::thread([open = std::move(open), o = opening_] {
#ifdef __linux__
    pthread_setname_np(pthread_self(), "sound-open");
#endif
    Opened opened = open();
    std::unique_lock<std::mutex> lock(o->m);
    o->done = true;
    if (o->abandoned) {
      lock.unlock();
      opened.device.reset();
    } else {
      o->opened = std::move(opened);
    }
    --s_opening;
  }).detach();
}

DeferredAudio::~DeferredAudio() {
  std::lock_guard<std::mutex> lock(opening_->m);
  // Still opening: the thread closes what it opens; the game does not wait for it.
  opening_->abandoned = true;
  opening_->opened.device.reset();
}

void DeferredAudio::poll() {
  if (settled_) return;
  {
    std::lock_guard<std::mutex> lock(opening_->m);
    if (!opening_->done) return;
    Opened& o = opening_->opened;
    for (const std::string& note : o.notes) engine::log("%s", note.c_str());
    device_ = std::move(o.device);
    if (!device_) engine::log("audio: no audio device (%s); the game plays silent", o.why.c_str());
  }
  settled_ = true;
  if (device_) handOver();
}

void DeferredAudio::handOver() {
  if (effectsVolumeSet_) device_->setEffectsVolume(effectsVolume_);
  for (const auto& [id, l] : loops_) {
    unsigned real = device_->playEffect(l.path, true, l.pitch, l.pan, l.gain);
    if (real) toDevice_[id] = real;
  }
  loops_.clear();
  if (effectsPaused_) device_->pauseAllEffects();
  if (!music_.empty()) {
    device_->playMusic(music_, musicLoop_);
    if (musicPaused_) device_->pauseMusic();
  }
  if (volumeSet_) device_->setMusicVolume(musicVolume_);
}

unsigned DeferredAudio::deviceId(unsigned id) const {
  auto it = toDevice_.find(id);
  return it == toDevice_.end() ? id : it->second;
}

void DeferredAudio::playMusic(const std::string& path, bool loop) {
  poll();
  if (device_) return device_->playMusic(path, loop);
  music_ = path;
  musicLoop_ = loop;
  musicPaused_ = false;
}

void DeferredAudio::stopMusic() {
  poll();
  if (device_) return device_->stopMusic();
  music_.clear();
}

void DeferredAudio::pauseMusic() {
  poll();
  if (device_) return device_->pauseMusic();
  musicPaused_ = true;
}

void DeferredAudio::resumeMusic() {
  poll();
  if (device_) return device_->resumeMusic();
  musicPaused_ = false;
}

void DeferredAudio::setMusicVolume(float v) {
  poll();
  if (device_) return device_->setMusicVolume(v);
  musicVolume_ = v;
  volumeSet_ = true;
}

unsigned DeferredAudio::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                   float gain) {
  poll();
  if (device_) return device_->playEffect(path, loop, pitch, pan, gain);
  if (settled_ || !loop) return 0;
  unsigned id = kFirstEarlyId - nextEarly_++;
  loops_[id] = {path, pitch, pan, gain};
  return id;
}

void DeferredAudio::stopEffect(unsigned id) {
  poll();
  if (device_) return device_->stopEffect(deviceId(id));
  loops_.erase(id);
}

void DeferredAudio::pauseAllEffects() {
  poll();
  if (device_) return device_->pauseAllEffects();
  effectsPaused_ = true;
}

void DeferredAudio::resumeAllEffects() {
  poll();
  if (device_) return device_->resumeAllEffects();
  effectsPaused_ = false;
}

void DeferredAudio::stopAllEffects() {
  poll();
  if (device_) return device_->stopAllEffects();
  loops_.clear();
}

void DeferredAudio::setEffectsVolume(float v) {
  poll();
  if (device_) return device_->setEffectsVolume(v);
  effectsVolume_ = v;
  effectsVolumeSet_ = true;
}

}  // namespace desktop
