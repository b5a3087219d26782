// Event translation, one small handler per SDL event type. Mouse events SDL makes up from
// touches are dropped: the finger events carry those touches already.
#include "desktop/sdl_input.h"

#include <algorithm>

namespace desktop {
namespace {
using runner::ScriptEvent;
using Type = ScriptEvent::Type;

ScriptEvent at(Type type, float x, float y) {
  ScriptEvent e;
  e.type = type;
  e.x = x;
  e.y = y;
  return e;
}

// Window position (origin top-left, y down) to design points, exact fit on both axes.
ScriptEvent fromWindow(Type type, int x, int y, const InputState& s) {
  float w = static_cast<float>(std::max(s.windowWidth, 1));
  float h = static_cast<float>(std::max(s.windowHeight, 1));
  return at(type, static_cast<float>(x) * s.design.width / w,
            s.design.height - static_cast<float>(y) * s.design.height / h);
}

// Finger positions come normalised to 0..1 of the window.
// The mouse is finger 0; a touch screen's finger keeps the id SDL gives it (1 and up).
ScriptEvent fromFinger(Type type, const SDL_TouchFingerEvent& f, const InputState& s) {
  ScriptEvent e = at(type, f.x * s.design.width, s.design.height - f.y * s.design.height);
  e.finger = static_cast<int>(f.fingerId & 0x7fffffff) + 1;
  return e;
}

using Out = std::vector<ScriptEvent>;

void onMouseDown(const SDL_Event& e, InputState& s, Out& out) {
  if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
  if (s.fingerDown || s.mouseDown) return;
  s.mouseDown = true;
  out.push_back(fromWindow(Type::Down, e.button.x, e.button.y, s));
}

void onMouseUp(const SDL_Event& e, InputState& s, Out& out) {
  if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !s.mouseDown)
    return;
  s.mouseDown = false;
  out.push_back(fromWindow(Type::Up, e.button.x, e.button.y, s));
}

void onMouseMove(const SDL_Event& e, InputState& s, Out& out) {
  if (e.motion.which == SDL_TOUCH_MOUSEID || !s.mouseDown) return;
  out.push_back(fromWindow(Type::Move, e.motion.x, e.motion.y, s));
}

void onFingerDown(const SDL_Event& e, InputState& s, Out& out) {
  if (s.fingerDown || s.mouseDown) return;
  s.fingerDown = true;
  s.finger = e.tfinger.fingerId;
  out.push_back(fromFinger(Type::Down, e.tfinger, s));
}

void onFingerMove(const SDL_Event& e, InputState& s, Out& out) {
  if (!s.fingerDown || e.tfinger.fingerId != s.finger) return;
  out.push_back(fromFinger(Type::Move, e.tfinger, s));
}

void onFingerUp(const SDL_Event& e, InputState& s, Out& out) {
  if (!s.fingerDown || e.tfinger.fingerId != s.finger) return;
  s.fingerDown = false;
  out.push_back(fromFinger(Type::Up, e.tfinger, s));
}

void onKeyDown(const SDL_Event& e, InputState&, Out& out) {
  if (e.key.repeat) return;
  SDL_Keycode k = e.key.keysym.sym;
  if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) out.push_back(at(Type::KeyBack, 0, 0));
}

void goBackground(InputState& s, Out& out) {
  if (s.background) return;
  s.background = true;
  // A touch held while the window goes away never gets its end.
  if (s.mouseDown || s.fingerDown) out.push_back(at(Type::Cancel, 0, 0));
  s.mouseDown = s.fingerDown = false;
  out.push_back(at(Type::Background, 0, 0));
}

void goForeground(InputState& s, Out& out) {
  if (!s.background) return;
  s.background = false;
  out.push_back(at(Type::Foreground, 0, 0));
}

void onWindow(const SDL_Event& e, InputState& s, Out& out) {
  switch (e.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      goBackground(s, out);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      goForeground(s, out);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      s.windowWidth = e.window.data1;
      s.windowHeight = e.window.data2;
      s.resized = true;
      break;
    default:
      break;
  }
}

void onAppBackground(const SDL_Event&, InputState& s, Out& out) {
  goBackground(s, out);
}
void onAppForeground(const SDL_Event&, InputState& s, Out& out) {
  goForeground(s, out);
}
void onQuit(const SDL_Event&, InputState& s, Out&) {
  s.quit = true;
}

struct Handler {
  Uint32 type;
  void (*handle)(const SDL_Event&, InputState&, Out&);
};

constexpr Handler kHandlers[] = {
    {SDL_MOUSEBUTTONDOWN, onMouseDown},
    {SDL_MOUSEBUTTONUP, onMouseUp},
    {SDL_MOUSEMOTION, onMouseMove},
    {SDL_FINGERDOWN, onFingerDown},
    {SDL_FINGERMOTION, onFingerMove},
    {SDL_FINGERUP, onFingerUp},
    {SDL_KEYDOWN, onKeyDown},
    {SDL_WINDOWEVENT, onWindow},
    {SDL_APP_DIDENTERBACKGROUND, onAppBackground},
    {SDL_APP_DIDENTERFOREGROUND, onAppForeground},
    {SDL_QUIT, onQuit},
};
}  // namespace

void translateEvent(const SDL_Event& e, InputState& state, std::vector<runner::ScriptEvent>& out) {
  for (const auto& h : kHandlers)
    if (h.type == e.type) return h.handle(e, state, out);
}

}  // namespace desktop
