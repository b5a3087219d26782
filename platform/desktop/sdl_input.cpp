// Event translation, one small handler per SDL event type. Mouse events SDL makes up from
// touches are dropped: the finger events carry those touches already.
#include "desktop/sdl_input.h"

#include <cmath>
#include <optional>

#include "runtime/view_points.h"

namespace desktop {
namespace {
using runtime::ScriptEvent;
using Type = ScriptEvent::Type;

ScriptEvent at(Type type, float x, float y) {
  ScriptEvent e;
  e.type = type;
  e.x = x;
  e.y = y;
  return e;
}

runtime::ViewArea viewOf(const InputState& s) {
  return {s.windowWidth, s.windowHeight, s.frameWidth, s.frameHeight, s.design};
}

// A touch at a window position (origin top-left, y down), for the runtime to place in design
// points. A press on a bar is no touch; outside the picture a touch already held goes on,
// pinned to the picture's edge.
std::optional<ScriptEvent> fromWindow(Type type, float x, float y, const InputState& s) {
  if (!runtime::toDesign(viewOf(s), x, y, type == Type::Down)) return std::nullopt;
  ScriptEvent e = at(type, x, y);
  e.inView = true;
  return e;
}

// Finger positions come normalised to 0..1 of the window.
// The mouse is finger 0; a touch screen's finger keeps the id SDL gives it (1 and up).
std::optional<ScriptEvent> fromFinger(Type type, const SDL_TouchFingerEvent& f,
                                      const InputState& s) {
  auto e = fromWindow(type, f.x * static_cast<float>(s.windowWidth),
                      f.y * static_cast<float>(s.windowHeight), s);
  if (e) e->finger = static_cast<int>(f.fingerId & 0x7fffffff) + 1;
  return e;
}

using Out = std::vector<ScriptEvent>;

// Appends e when there is one; false when the touch fell on a bar.
bool add(Out& out, std::optional<ScriptEvent> e) {
  if (e) out.push_back(*e);
  return e.has_value();
}

// A press moved this far (window units) before its release is a drag, not a click.
constexpr float kClickSlop = 8;

void onMouseDown(const SDL_Event& e, InputState& s, Out& out) {
  if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
  float x = static_cast<float>(e.button.x), y = static_cast<float>(e.button.y);
  pointerFollowsMouse(s, x, y);
  if (pressPutsDown(s.mouse)) {  // the second click: put the carried touch down here
    add(out, fromWindow(Type::Up, x, y, s));
    return;
  }
  if (touchHeld(s)) return;
  if (add(out, fromWindow(Type::Down, x, y, s)))
    pressStarted(s.mouse, x, y, s.clickToCarry && s.carryHere);
}

void onMouseUp(const SDL_Event& e, InputState& s, Out& out) {
  if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
  float x = static_cast<float>(e.button.x), y = static_cast<float>(e.button.y);
  if (releaseEnds(s.mouse, x, y, kClickSlop)) add(out, fromWindow(Type::Up, x, y, s));
}

void onMouseMove(const SDL_Event& e, InputState& s, Out& out) {
  if (e.motion.which == SDL_TOUCH_MOUSEID) return;
  pointerFollowsMouse(s, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
  if (!holds(s.mouse)) return;
  add(out, fromWindow(Type::Move, s.pointerX, s.pointerY, s));
}

void onFingerDown(const SDL_Event& e, InputState& s, Out& out) {
  if (touchHeld(s)) return;
  s.fingerDown = add(out, fromFinger(Type::Down, e.tfinger, s));
  s.finger = e.tfinger.fingerId;
}

void onFingerMove(const SDL_Event& e, InputState& s, Out& out) {
  if (!s.fingerDown || e.tfinger.fingerId != s.finger) return;
  add(out, fromFinger(Type::Move, e.tfinger, s));
}

void onFingerUp(const SDL_Event& e, InputState& s, Out& out) {
  if (!s.fingerDown || e.tfinger.fingerId != s.finger) return;
  s.fingerDown = false;
  add(out, fromFinger(Type::Up, e.tfinger, s));
}

bool isEnter(SDL_Keycode k) {
  return k == SDLK_RETURN || k == SDLK_KP_ENTER;
}

void onKeyDown(const SDL_Event& e, InputState& s, Out& out) {
  if (e.key.repeat || pointerEvent(e, s, out)) return;
  SDL_Keycode k = e.key.keysym.sym;
  if (k == SDLK_F11 || (isEnter(k) && (e.key.keysym.mod & KMOD_ALT))) s.toggleFullscreen = true;
  if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) out.push_back(at(Type::KeyBack, 0, 0));
}

void goBackground(InputState& s, Out& out) {
  if (s.background) return;
  s.background = true;
  // A touch held while the window goes away never gets its end.
  if (touchHeld(s)) out.push_back(at(Type::Cancel, 0, 0));
  dropTouches(s);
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

void onPointerOnly(const SDL_Event& e, InputState& s, Out& out) {
  pointerEvent(e, s, out);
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
    {SDL_KEYUP, onPointerOnly},
    {SDL_CONTROLLERAXISMOTION, onPointerOnly},
    {SDL_CONTROLLERBUTTONDOWN, onPointerOnly},
    {SDL_CONTROLLERBUTTONUP, onPointerOnly},
    {SDL_WINDOWEVENT, onWindow},
    {SDL_APP_DIDENTERBACKGROUND, onAppBackground},
    {SDL_APP_DIDENTERFOREGROUND, onAppForeground},
    {SDL_QUIT, onQuit},
};
}  // namespace

runtime::ScriptEvent inDesignPoints(runtime::ScriptEvent e, const InputState& s) {
  if (!e.inView) return e;
  if (auto p = runtime::toDesign(viewOf(s), e.x, e.y, false)) {
    e.x = p->x;
    e.y = p->y;
  }
  e.inView = false;
  return e;
}

bool touchHeld(const InputState& s) {
  return holds(s.mouse) || s.fingerDown || holds(s.pointer.press);
}

void dropTouches(InputState& s) {
  s.mouse = {};
  s.pointer.press = {};
  s.fingerDown = false;
}

void setCarryHere(bool here, InputState& s, std::vector<runtime::ScriptEvent>& out) {
  s.carryHere = here;
  if (here) return;
  if (s.mouse.carrying) {
    s.mouse.carrying = false;
    auto e = fromWindow(Type::Cancel, s.pointerX, s.pointerY, s);
    out.push_back(e ? *e : at(Type::Cancel, 0, 0));
  }
  if (s.pointer.press.carrying) {
    s.pointer.press.carrying = false;
    out.push_back(at(Type::Cancel, s.pointer.at.x, s.pointer.at.y));
  }
}

void translateEvent(const SDL_Event& e, InputState& state, std::vector<runtime::ScriptEvent>& out) {
  for (const auto& h : kHandlers)
    if (h.type == e.type) return h.handle(e, state, out);
}

}  // namespace desktop
