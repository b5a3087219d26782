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

// Ids given out before the device opens start half way up, so they never meet the device's
// own, which count up from 1.
constexpr unsigned kFirstEarlyId = 0x80000000u;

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

DeferredAudio::DeferredAudio(Opener open)
    : open_(std::move(open)), opening_(std::make_shared<Opening>()) {
  pending_.nextId = kFirstEarlyId;
}

void DeferredAudio::begin() {
  if (!open_) return;
  Opener open = std::move(open_);
  open_ = nullptr;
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
  const engine::RecordingAudioBackend& p = pending_;
  device_->setEffectsVolume(p.effectsVolume);
  bool paused = false;
  for (const auto& [id, e] : p.effects) {
    unsigned real = device_->playEffect(e.path, true, e.pitch, e.pan, e.gain);
    if (real) toDevice_[id] = real;
    paused = paused || e.paused;
  }
  if (paused) device_->pauseAllEffects();
  if (p.musicPlaying) {
    device_->playMusic(p.music, p.musicLoop);
    if (p.musicPaused) device_->pauseMusic();
  }
  device_->setMusicVolume(p.musicVolume);
  pending_ = {};
}

engine::AudioBackend* DeferredAudio::sink() {
  poll();
  if (device_) return device_.get();
  return settled_ ? nullptr : &pending_;
}

unsigned DeferredAudio::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                   float gain) {
  auto* s = sink();
  if (!s || (!loop && s == &pending_)) return 0;
  return s->playEffect(path, loop, pitch, pan, gain);
}

void DeferredAudio::stopEffect(unsigned id) {
  auto* s = sink();
  if (!s) return;
  auto it = toDevice_.find(id);
  s->stopEffect(it == toDevice_.end() ? id : it->second);
}

}  // namespace desktop
