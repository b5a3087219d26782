// SDL2_mixer playing. Each effect plays on a channel; an id stays tied to its channel until
// another effect takes the channel over, so stopping an old id never stops a newer sound.
// SDL2_mixer cannot change pitch: that is said once in the log and the effect plays at 1.0.
#include "desktop/mixer_audio.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <vector>

#include "desktop/library_noise.h"
#include "desktop/mixer_library.h"
#include "engine/log.h"

namespace desktop {
namespace {
constexpr int kChannels = 32;
// The longest effect at the device's rate (44.1 kHz, two 16-bit channels), with room to spare.
constexpr Uint32 kMaxEffectBytes =
    static_cast<Uint32>(engine::kMaxEffectSeconds * 44100 * 4 * 1.25);

// Only reached once open() has found the library.
const MixerLibrary& mix() {
  return *mixerLibrary(nullptr);
}

int mixVolume(float v) {
  return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}

// pan -1 is all left, 1 all right; the side the sound leans away from gets quieter.
void setPan(int channel, float pan) {
  pan = std::clamp(pan, -1.f, 1.f);
  auto left = static_cast<Uint8>(255 * std::min(1.f, 1 - pan) + 0.5f);
  auto right = static_cast<Uint8>(255 * std::min(1.f, 1 + pan) + 0.5f);
  mix().SetPanning(channel, left, right);
}
}  // namespace

struct MixerAudio::State {
  Mix_Music* music = nullptr;
  std::map<std::string, Mix_Chunk*> chunks;
  std::map<std::string, bool> failed;
  std::vector<unsigned> channelId;  // the effect id each channel plays (0: none)
  std::vector<float> channelGain;
  float effectsVolume = 1;
  unsigned nextId = 1;
  bool pitchLogged = false;

  Mix_Chunk* chunk(const std::string& path) {
    if (auto it = chunks.find(path); it != chunks.end()) return it->second;
    if (failed.count(path)) return nullptr;
    if (!shortEnough(path)) {
      failed[path] = true;
      return nullptr;
    }
    // The file is opened and closed here: Mix_LoadWAV leaves its file handle behind when the
    // data cannot be decoded.
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    Mix_Chunk* c = rw ? mix().LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!c) {
      engine::log("audio: \"%s\" cannot be played: %s", path.c_str(), SDL_GetError());
      failed[path] = true;
      return nullptr;
    }
    // Whatever its header claimed, the decoded sound is held to the same bound.
    if (c->alen > kMaxEffectBytes) {
      engine::log(
          "audio: \"%s\" decodes to %u bytes, longer than a sound effect may last (%.0f "
          "s); it stays silent",
          path.c_str(), c->alen, engine::kMaxEffectSeconds);
      mix().FreeChunk(c);
      failed[path] = true;
      return nullptr;
    }
    chunks[path] = c;
    return c;
  }

  // An effect is decoded whole: its length is asked of the streaming decoder first, which holds
  // only a little of it at a time.
  bool shortEnough(const std::string& path) {
    if (!mix().MusicDuration) return true;
    // By what the bytes are, as the effect loader goes, not by the name's extension.
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    Mix_Music* probe = rw ? mix().LoadMUS_RW(rw, 1) : nullptr;
    if (!probe) return true;  // a format only the effect loader knows: its size bounds it
    double seconds = mix().MusicDuration(probe);
    mix().FreeMusic(probe);
    if (seconds <= engine::kMaxEffectSeconds) return true;
    engine::log(
        "audio: \"%s\" lasts %.0f s, longer than a sound effect may (%.0f s); it stays "
        "silent",
        path.c_str(), seconds, engine::kMaxEffectSeconds);
    return false;
  }

  int play(Mix_Chunk* c, bool loop) {
    int ch = mix().PlayChannelTimed(-1, c, loop ? -1 : 0, -1);
    if (ch < 0) {
      // Every channel is busy: make room rather than drop the sound.
      mix().AllocateChannels(static_cast<int>(channelId.size()) * 2);
      ch = mix().PlayChannelTimed(-1, c, loop ? -1 : 0, -1);
    }
    int n = mix().AllocateChannels(-1);
    channelId.resize(static_cast<size_t>(n), 0);
    channelGain.resize(static_cast<size_t>(n), 1);
    return ch;
  }
};

std::unique_ptr<DeferredAudio> deferredMixerAudio() {
  return std::make_unique<DeferredAudio>([] {
    DeferredAudio::Opened o;
    o.device = MixerAudio::open(&o.why, &o.notes);
    return o;
  });
}

MixerAudio::MixerAudio() : s_(std::make_unique<State>()) {}

std::unique_ptr<MixerAudio> MixerAudio::open(std::string* error, std::vector<std::string>* notes) {
  if (!mixerLibrary(error)) return nullptr;
  quietSoundLibraryIfAsked();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    *error = SDL_GetError();
    return nullptr;
  }
  if ((mix().Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
    std::string note = std::string("audio: SDL2_mixer has no MP3 decoder (") + SDL_GetError() + ")";
    if (notes)
      notes->push_back(note);
    else
      engine::log("%s", note.c_str());
  }
  if (mix().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    *error = SDL_GetError();
    mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudio> a(new MixerAudio());
  mix().AllocateChannels(kChannels);
  a->s_->channelId.assign(kChannels, 0);
  a->s_->channelGain.assign(kChannels, 1);
  return a;
}

MixerAudio::~MixerAudio() {
  mix().HaltChannel(-1);
  mix().HaltMusic();
  if (s_->music) mix().FreeMusic(s_->music);
  for (auto& [path, c] : s_->chunks) mix().FreeChunk(c);
  mix().CloseAudio();
  mix().Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // The last part of SDL in use takes SDL down with it, its per-thread error text too.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void MixerAudio::playMusic(const std::string& path, bool loop) {
  mix().HaltMusic();
  if (s_->music) mix().FreeMusic(s_->music);
  s_->music = mix().LoadMUS(path.c_str());
  if (!s_->music) {
    engine::log("audio: \"%s\" cannot be played: %s", path.c_str(), SDL_GetError());
    return;
  }
  mix().PlayMusic(s_->music, loop ? -1 : 0);  // 0: play once
}

void MixerAudio::stopMusic() {
  mix().HaltMusic();
}
void MixerAudio::pauseMusic() {
  mix().PauseMusic();
}
void MixerAudio::resumeMusic() {
  mix().ResumeMusic();
}
void MixerAudio::setMusicVolume(float v) {
  mix().VolumeMusic(mixVolume(v));
}

unsigned MixerAudio::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                float gain) {
  if (pitch != 1 && !s_->pitchLogged) {
    s_->pitchLogged = true;
    engine::log("audio: this backend cannot change pitch; effects play at pitch 1.0");
  }
  Mix_Chunk* c = s_->chunk(path);
  if (!c) return 0;
  int ch = s_->play(c, loop);
  if (ch < 0) {
    engine::log("audio: \"%s\" not played: %s", path.c_str(), SDL_GetError());
    return 0;
  }
  auto i = static_cast<size_t>(ch);
  setPan(ch, pan);
  s_->channelGain[i] = gain;
  mix().Volume(ch, mixVolume(gain * s_->effectsVolume));
  s_->channelId[i] = s_->nextId++;
  return s_->channelId[i];
}

int MixerAudio::channelOf(unsigned id) const {
  if (id == 0) return -1;
  auto it = std::find(s_->channelId.begin(), s_->channelId.end(), id);
  if (it == s_->channelId.end()) return -1;
  int ch = static_cast<int>(it - s_->channelId.begin());
  return mix().Playing(ch) ? ch : -1;
}

void MixerAudio::stopEffect(unsigned id) {
  int ch = channelOf(id);
  if (ch < 0) return;
  mix().HaltChannel(ch);
  s_->channelId[static_cast<size_t>(ch)] = 0;
}

void MixerAudio::pauseAllEffects() {
  mix().Pause(-1);
}
void MixerAudio::resumeAllEffects() {
  mix().Resume(-1);
}
void MixerAudio::stopAllEffects() {
  mix().HaltChannel(-1);
  std::fill(s_->channelId.begin(), s_->channelId.end(), 0u);
}

void MixerAudio::setEffectsVolume(float v) {
  s_->effectsVolume = std::clamp(v, 0.f, 1.f);
  for (size_t ch = 0; ch < s_->channelGain.size(); ++ch)
    mix().Volume(static_cast<int>(ch), mixVolume(s_->channelGain[ch] * s_->effectsVolume));
}

}  // namespace desktop
