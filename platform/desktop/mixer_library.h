// SDL2_mixer, loaded when the sound device is opened rather than when the game starts. The
// mixer brings some thirty libraries with it (decoders, a synthesiser, sound servers' clients);
// loading them on the thread that opens the device keeps them off the first frame's path.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace desktop {

struct MixerLibrary {
  decltype(&Mix_Init) Init;
  decltype(&Mix_Quit) Quit;
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_LoadMUS) LoadMUS;
  decltype(&Mix_LoadMUS_RW) LoadMUS_RW;
  decltype(&Mix_FreeMusic) FreeMusic;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
  decltype(&Mix_PlayMusic) PlayMusic;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_HaltMusic) HaltMusic;
  decltype(&Mix_Pause) Pause;
  decltype(&Mix_Resume) Resume;
  decltype(&Mix_PauseMusic) PauseMusic;
  decltype(&Mix_ResumeMusic) ResumeMusic;
  decltype(&Mix_Volume) Volume;
  decltype(&Mix_VolumeMusic) VolumeMusic;
  decltype(&Mix_SetPanning) SetPanning;
  decltype(&Mix_Playing) Playing;
  // Optional (SDL2_mixer 2.6 and later): nullptr where the library has none.
  decltype(&Mix_MusicDuration) MusicDuration = nullptr;
};

// The mixer's entry points, loaded on the first call (from any thread) and kept for the
// process; nullptr with *why when the library or one of its functions is missing.
const MixerLibrary* mixerLibrary(std::string* why);

}  // namespace desktop
