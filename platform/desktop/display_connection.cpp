// The early display connection, and letting go of SDL's video.
#include "desktop/display_connection.h"

#include <SDL.h>

#include "desktop/deferred_audio.h"

namespace desktop {

DisplayConnection::DisplayConnection() : connected_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}

DisplayConnection::~DisplayConnection() {
  if (connected_) releaseVideo();
}

void releaseVideo() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // A sound device still opening is in the middle of SDL's set-up: SDL stays up for it.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0 && !DeferredAudio::anyOpening()) SDL_Quit();
}

}  // namespace desktop
