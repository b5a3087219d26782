// An X11 window manager that follows the common conventions names its own window in the
// root window's _NET_SUPPORTING_WM_CHECK property. Xlib is reached through the copy SDL has
// loaded already, so the game links no X library of its own.
#include "desktop/window_manager.h"

#include <SDL_syswm.h>

namespace desktop {
namespace {

struct Xlib {
  decltype(&XInternAtom) internAtom = nullptr;
  decltype(&XGetWindowProperty) getWindowProperty = nullptr;
  decltype(&XFree) free = nullptr;
};

bool load(Xlib& x) {
  void* lib = SDL_LoadObject("libX11.so.6");  // kept: SDL holds the same library
  if (!lib) return false;
  x.internAtom = reinterpret_cast<decltype(x.internAtom)>(SDL_LoadFunction(lib, "XInternAtom"));
  x.getWindowProperty =
      reinterpret_cast<decltype(x.getWindowProperty)>(SDL_LoadFunction(lib, "XGetWindowProperty"));
  x.free = reinterpret_cast<decltype(x.free)>(SDL_LoadFunction(lib, "XFree"));
  return x.internAtom && x.getWindowProperty && x.free;
}

}  // namespace

bool windowManagerRuns(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Xlib x;
  if (!load(x)) return true;
  Display* display = info.info.x11.display;
  Atom check = x.internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long items = 0, left = 0;
  unsigned char* data = nullptr;
  int rc = x.getWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                               AnyPropertyType, &type, &format, &items, &left, &data);
  if (data) x.free(data);
  return rc == Success && type != None && items > 0;
}

}  // namespace desktop
