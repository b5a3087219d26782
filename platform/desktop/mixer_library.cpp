// Loading SDL2_mixer by its versioned name, through SDL's own shared-object calls.
#include "desktop/mixer_library.h"

#include <SDL.h>

#include <mutex>

namespace desktop {
namespace {

constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

// When ok is false, functions may be partly filled, so its pointers are handed out only once ok is
// true.
struct Loaded {
  MixerLibrary functions{};
  bool ok = false;
  std::string why;
};

// F is deduced from the slot passed in, so the cast gives the type SDL_mixer.h declares for that
// function.
template <typename F>
bool find(void* object, const char* name, F& out, std::string* why) {
  out = reinterpret_cast<F>(SDL_LoadFunction(object, name));
  // Only the first missing name is kept; later misses leave the message alone.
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
  bool all = true;
  // find stands left of && so that it still runs after a miss: if Mix_Quit is absent,
  // Mix_OpenAudio is looked up all the same, and all stays false.
  auto get = [&](const char* name, auto& slot) { all = find(object, name, slot, &l.why) && all; };
  get("Mix_Init", f.Init);
  get("Mix_Quit", f.Quit);
  get("Mix_OpenAudio", f.OpenAudio);
  get("Mix_CloseAudio", f.CloseAudio);
  get("Mix_AllocateChannels", f.AllocateChannels);
  get("Mix_LoadWAV_RW", f.LoadWAV_RW);
  get("Mix_FreeChunk", f.FreeChunk);
  get("Mix_LoadMUS", f.LoadMUS);
  get("Mix_LoadMUS_RW", f.LoadMUS_RW);
  get("Mix_FreeMusic", f.FreeMusic);
  get("Mix_PlayChannelTimed", f.PlayChannelTimed);
  get("Mix_PlayMusic", f.PlayMusic);
  get("Mix_HaltChannel", f.HaltChannel);
  get("Mix_HaltMusic", f.HaltMusic);
  get("Mix_Pause", f.Pause);
  get("Mix_Resume", f.Resume);
  get("Mix_PauseMusic", f.PauseMusic);
  get("Mix_ResumeMusic", f.ResumeMusic);
  get("Mix_Volume", f.Volume);
  get("Mix_VolumeMusic", f.VolumeMusic);
  get("Mix_SetPanning", f.SetPanning);
  get("Mix_Playing", f.Playing);
  // Looked up without get, so a library lacking it still counts as complete; callers must test the
  // pointer.
  f.MusicDuration =
      reinterpret_cast<decltype(f.MusicDuration)>(SDL_LoadFunction(object, "Mix_MusicDuration"));
  l.ok = all;
  // Kept for the process: SDL's audio thread calls into it until the device closes.
}

}  // namespace

const MixerLibrary* mixerLibrary(std::string* why) {
  static Loaded loaded;
  static std::once_flag once;
  // A failed load is not tried again: later calls return nullptr with the same reason.
  std::call_once(once, [] { load(loaded); });
  if (!loaded.ok && why) *why = loaded.why;
  return loaded.ok ? &loaded.functions : nullptr;
}

}  // namespace desktop
