// bare_window: the yardstick for the game's cold start. Opens a 768 x 1024 window with a GL ES 2
// context the way the game's window does (GLX first, then EGL), clears it, shows one frame, and
// once it shows begins opening the sound device the way the game does (the mixer, on a thread of
// its own); then exits, without waiting for a device still opening, as the game does. Time it
// against the game shown for one frame, with SDL's dummy sound driver for both:
//
//   SDL_AUDIODRIVER=dummy /usr/bin/time -f %e ./build/release/bench/bare_window
//   SDL_AUDIODRIVER=dummy /usr/bin/time -f %e ./build/release/pretend-surgery --until 0
#include <SDL.h>
#include <SDL_opengles2.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "desktop/mixer_audio.h"

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_window: no display (%s)\n", SDL_GetError());
    return 3;
  }
  SDL_GLContext context = nullptr;
  SDL_Window* window = nullptr;
  for (const char* forceEgl : {"0", "1"}) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, forceEgl);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 768, 1024,
                              SDL_WINDOW_OPENGL);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context) break;
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
  }
  if (!context) {
    std::fprintf(stderr, "bare_window: no GL ES context (%s)\n", SDL_GetError());
    SDL_Quit();
    return 3;
  }
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  auto sound = desktop::deferredMixerAudio();
  sound->begin();
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  sound.reset();
  if (desktop::DeferredAudio::anyOpening()) std::_Exit(0);
  SDL_Quit();
  return 0;
}
