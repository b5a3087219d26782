// The keys' and the gamepad's pointer: one small handler per kind of event, and the movement
// of one frame. Its touches are made in design points, so the runtime takes them as they are.
#include "desktop/pointer_input.h"

#include <algorithm>
#include <cmath>

#include "desktop/sdl_input.h"
#include "runtime/view_points.h"

namespace desktop {
namespace {
using runtime::ScriptEvent;
using Type = ScriptEvent::Type;
using Out = std::vector<ScriptEvent>;

constexpr float kClickSlop = 4;  // design points the pointer may move in a click

void show(Pointer& p) {
  p.shown = true;
}

// The press key or button: with click-to-carry semantics where the game carries (an
// operation), a plain tap elsewhere (the menus). A press while the mouse or a finger holds a
// touch does nothing.
void press(bool down, InputState& s, Out& out) {
  Pointer& p = s.pointer;
  show(p);
  if (s.scanning) {
    if (down) p.switchPressed = true;
    return;
  }
  if (!down) {
    if (releaseEnds(p.press, p.at.x, p.at.y, kClickSlop)) out.push_back(touchAt(Type::Up, p.at));
    return;
  }
  if (pressPutsDown(p.press)) {
    out.push_back(touchAt(Type::Up, p.at));
    return;
  }
  if (touchHeld(s)) return;
  out.push_back(touchAt(Type::Down, p.at));
  pressStarted(p.press, p.at.x, p.at.y, s.carryHere);
}

// A direction held or let go; a direction newly held starts slow again.
void direction(bool Pointer::*which, bool down, InputState& s) {
  Pointer& p = s.pointer;
  if (s.scanning) return;
  show(p);
  if (down && !(p.*which)) p.heldFrames = 0;
  p.*which = down;
}

// What a key or a pad's button does for the pointer.
enum class Control { Left, Right, Up, Down, Press, Back };

struct Binding {
  int code;  // an SDL_Keycode, or an SDL_GameControllerButton
  Control control;
};

constexpr Binding kKeys[] = {
    {SDLK_LEFT, Control::Left},      {SDLK_RIGHT, Control::Right}, {SDLK_UP, Control::Up},
    {SDLK_DOWN, Control::Down},      {SDLK_SPACE, Control::Press}, {SDLK_RETURN, Control::Press},
    {SDLK_KP_ENTER, Control::Press},
};
constexpr Binding kButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Control::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Control::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Control::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Control::Down},
    {SDL_CONTROLLER_BUTTON_A, Control::Press},
    {SDL_CONTROLLER_BUTTON_B, Control::Back},
};

void act(Control c, bool down, InputState& s, Out& out) {
  switch (c) {
    case Control::Left:
      return direction(&Pointer::left, down, s);
    case Control::Right:
      return direction(&Pointer::right, down, s);
    case Control::Up:
      return direction(&Pointer::up, down, s);
    case Control::Down:
      return direction(&Pointer::down, down, s);
    case Control::Press:
      return press(down, s, out);
    case Control::Back:
      if (down) out.push_back(touchAt(Type::KeyBack, {0, 0}));
      return;
  }
}

// The binding's control, acted on; false when the code has none.
template <size_t N>
bool actOn(const Binding (&bindings)[N], int code, bool down, InputState& s, Out& out) {
  for (const Binding& b : bindings) {
    if (b.code != code) continue;
    act(b.control, down, s, out);
    return true;
  }
  return false;
}

bool onKey(const SDL_Event& e, InputState& s, Out& out) {
  SDL_Keycode k = e.key.keysym.sym;
  bool enter = k == SDLK_RETURN || k == SDLK_KP_ENTER;
  if (enter && (e.key.keysym.mod & KMOD_ALT)) return false;  // Alt+Enter is full screen
  return actOn(kKeys, k, e.type == SDL_KEYDOWN, s, out);
}

bool onButton(const SDL_Event& e, InputState& s, Out& out) {
  return actOn(kButtons, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, s, out);
}

bool onAxis(const SDL_Event& e, InputState& s) {
  Pointer& p = s.pointer;
  float travel = stickTravel(e.caxis.value);
  if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
    p.stickX = travel;
  else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
    p.stickY = -travel;  // SDL's stick is positive downwards
  else
    return false;
  if (travel != 0 && !s.scanning) show(p);
  return true;
}

// Where the pointer goes this frame: the keys at a speed that grows while they are held, the
// stick at a speed that follows how far it is pushed.
engine::Vec2 velocity(Pointer& p, float dt) {
  float keyX = static_cast<float>(p.right) - static_cast<float>(p.left);
  float keyY = static_cast<float>(p.up) - static_cast<float>(p.down);
  if (keyX != 0 || keyY != 0) {
    float step =
        std::min(Pointer::kMaxSpeed / 60,
                 Pointer::kFirstStep + Pointer::kStepGrowth * static_cast<float>(p.heldFrames));
    ++p.heldFrames;
    return {keyX * step * dt * 60, keyY * step * dt * 60};
  }
  p.heldFrames = 0;
  return {p.stickX * Pointer::kMaxSpeed * dt, p.stickY * Pointer::kMaxSpeed * dt};
}

}  // namespace

ScriptEvent touchAt(Type type, engine::Vec2 p) {
  ScriptEvent e;
  e.type = type;
  e.x = p.x;
  e.y = p.y;
  return e;
}

float stickTravel(Sint16 value) {
  float v = std::clamp(static_cast<float>(value) / 32767.f, -1.f, 1.f);
  float past = std::abs(v) - Pointer::kStickDeadZone;
  if (past <= 0) return 0;
  return std::copysign(past / (1 - Pointer::kStickDeadZone), v);
}

bool pointerEvent(const SDL_Event& e, InputState& s, Out& out) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return !e.key.repeat && onKey(e, s, out);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return onButton(e, s, out);
    case SDL_CONTROLLERAXISMOTION:
      return onAxis(e, s);
    default:
      return false;
  }
}

void stepPointer(InputState& s, float dt, Out& out) {
  Pointer& p = s.pointer;
  if (s.scanning) return;
  engine::Vec2 v = velocity(p, dt);
  if (v.x == 0 && v.y == 0) return;
  engine::Vec2 to{std::clamp(p.at.x + v.x, 0.f, s.design.width),
                  std::clamp(p.at.y + v.y, 0.f, s.design.height)};
  if (to.x == p.at.x && to.y == p.at.y) return;
  p.at = to;
  if (holds(p.press)) out.push_back(touchAt(Type::Move, p.at));
}

void pointerFollowsMouse(InputState& s, float windowX, float windowY) {
  s.pointerX = windowX;
  s.pointerY = windowY;
  if (s.scanning || holds(s.pointer.press)) return;
  s.pointer.shown = false;
  runtime::ViewArea view{s.windowWidth, s.windowHeight, s.frameWidth, s.frameHeight, s.design};
  if (auto p = runtime::toDesign(view, windowX, windowY, false)) s.pointer.at = *p;
}

}  // namespace desktop
