// Loading SDL2_mixer by its versioned name, through SDL's own shared-object calls.
#include "desktop/mixer_library.h"

#include <SDL.h>

#include <mutex>

namespace desktop {
namespace {

constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

struct Loaded {
  MixerLibrary functions{};
  bool ok = false;
  std::string why;
};

template <typename F>
bool find(void* object, const char* name, F& out, std::string* why) {
  out = reinterpret_cast<F>(SDL_LoadFunction(object, name));
  if (!out && why->empty()) *why = std::string(kLibraryName) + " has no " + name;
  return out != nullptr;
}

void load(Loaded& l) {
  void* object = SDL_LoadObject(kLibraryName);
  if (!object) {
    l.why = std::string(kLibraryName) + " cannot be loaded: " + SDL_GetError();
    return;
  }
  MixerLibrary& f = l.functions;
  std::string* w = &l.why;
  l.ok = find(object, "Mix_Init", f.Init, w) & find(object, "Mix_Quit", f.Quit, w) &
         find(object, "Mix_OpenAudio", f.OpenAudio, w) &
         find(object, "Mix_CloseAudio", f.CloseAudio, w) &
         find(object, "Mix_AllocateChannels", f.AllocateChannels, w) &
         find(object, "Mix_LoadWAV_RW", f.LoadWAV_RW, w) &
         find(object, "Mix_FreeChunk", f.FreeChunk, w) &
         find(object, "Mix_LoadMUS", f.LoadMUS, w) &
         find(object, "Mix_FreeMusic", f.FreeMusic, w) &
         find(object, "Mix_PlayChannelTimed", f.PlayChannelTimed, w) &
         find(object, "Mix_PlayMusic", f.PlayMusic, w) &
         find(object, "Mix_HaltChannel", f.HaltChannel, w) &
         find(object, "Mix_HaltMusic", f.HaltMusic, w) & find(object, "Mix_Pause", f.Pause, w) &
         find(object, "Mix_Resume", f.Resume, w) &
         find(object, "Mix_PauseMusic", f.PauseMusic, w) &
         find(object, "Mix_ResumeMusic", f.ResumeMusic, w) &
         find(object, "Mix_Volume", f.Volume, w) &
         find(object, "Mix_VolumeMusic", f.VolumeMusic, w) &
         find(object, "Mix_SetPanning", f.SetPanning, w) &
         find(object, "Mix_Playing", f.Playing, w);
  // Kept for the process: SDL's audio thread calls into it until the device closes.
}

}  // namespace

const MixerLibrary* mixerLibrary(std::string* why) {
  static Loaded loaded;
  static std::once_flag once;
  std::call_once(once, [] { load(loaded); });
  if (!loaded.ok && why) *why = loaded.why;
  return loaded.ok ? &loaded.functions : nullptr;
}

}  // namespace desktop
