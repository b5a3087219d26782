// ALSA takes an error handler (snd_lib_error_set_handler); SDL loads the same libasound.so.2
// later, so the handler set here is the one its probing meets. Mesa's GL and EGL loaders keep
// their warnings to themselves when LIBGL_DEBUG and EGL_LOG_LEVEL say so (a value the user set
// is left as it is).
#include "desktop/library_noise.h"

#include <SDL.h>

#include <atomic>
#include <cstdlib>

namespace desktop {
namespace {

std::atomic<bool> s_quiet{true};

// ALSA's handler type: file, line, function, error number, then printf's format and values.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

void saySilently(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void setLibrariesQuiet(bool quiet) {
  s_quiet = quiet;
  if (!quiet) return;
  setenv("LIBGL_DEBUG", "quiet", 0);
  setenv("EGL_LOG_LEVEL", "fatal", 0);
}

void quietSoundLibraryIfAsked() {
  if (!s_quiet) return;
  // Kept loaded for the process: SDL's own handle to it is the same library.
  void* alsa = SDL_LoadObject("libasound.so.2");
  if (!alsa) {
    SDL_ClearError();  // no ALSA, nothing to quieten
    return;
  }
  using SetHandler = int (*)(AlsaErrorHandler);
  if (auto set = reinterpret_cast<SetHandler>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler")))
    set(saySilently);
}

}  // namespace desktop
