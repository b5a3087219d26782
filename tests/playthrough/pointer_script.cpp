// pointer_script: a playthrough script played without a mouse, as a player with the keyboard or
// a gamepad would play it. Frame by frame the player steers the pointer towards the script's
// next touch (the arrow keys, held and let go as a person does to land on a spot; or the stick,
// pushed as far as the way left needs) and presses there (Enter, or the gamepad's A) when the
// script's time for it has come; Escape or B is the back key. The desktop's input translation
// turns those keys and stick events into touches; where they land (never more than a point from
// the script's), and when, is written to OUT for the game to play. The player is slower than a
// finger, so the times run later than the script's, by as much as the steering took.
//
// usage: pointer_script keys|gamepad IN OUT
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/sdl_input.h"
#include "runtime/script.h"
#include "sdl_events.h"

namespace {

using desktop::InputState;
using desktop::Pointer;
using runtime::ScriptEvent;
using testing_support::keyEvent;
using testing_support::padAxis;
using testing_support::padButton;
using Type = ScriptEvent::Type;

constexpr double kFrame = 1.0 / 60;
constexpr double kEpsilon = 1e-6;
constexpr int kFrameLimit = 60 * 60 * 30;  // half an hour of play: a player that never arrives

bool isTouch(const ScriptEvent& e) {
  return e.type == Type::Down || e.type == Type::Move || e.type == Type::Up ||
         e.type == Type::Cancel;
}

// How a player of one kind steers, presses and goes back, as SDL events for one frame.
class Player {
 public:
  virtual ~Player() = default;
  // How close to the script's point counts as there: where a touch goes down or lifts, and on
  // the way (a point a drag passes through).
  virtual float tolerance() const = 0;
  virtual float onTheWay() const { return tolerance(); }
  // Towards `to`; `exact`: to stop there, not to pass through.
  virtual void steer(const Pointer& p, engine::Vec2 to, bool exact,
                     std::vector<SDL_Event>& out) = 0;
  virtual void stop(const Pointer& p, std::vector<SDL_Event>& out) = 0;
  virtual SDL_Event press(bool down) const = 0;
  virtual SDL_Event back(bool down) const = 0;
};

// The arrows: held towards the point; where the touch must land, a key that would overshoot
// is let go and pressed again, which starts it at its smallest step.
class KeysPlayer : public Player {
 public:
  float tolerance() const override { return 0.75f; }
  float onTheWay() const override { return 6; }
  void steer(const Pointer& p, engine::Vec2 to, bool exact, std::vector<SDL_Event>& out) override {
    float step = std::fmin(Pointer::kMaxSpeed / 60,
                           Pointer::kFirstStep + Pointer::kStepGrowth * p.heldFrames);
    if (!exact) step = 0;  // passing through: no need to slow down
    axis(to.x - p.at.x, step, SDLK_RIGHT, SDLK_LEFT, right_, left_, out);
    axis(to.y - p.at.y, step, SDLK_UP, SDLK_DOWN, up_, down_, out);
  }
  void stop(const Pointer&, std::vector<SDL_Event>& out) override {
    axis(0, 1, SDLK_RIGHT, SDLK_LEFT, right_, left_, out);
    axis(0, 1, SDLK_UP, SDLK_DOWN, up_, down_, out);
  }
  SDL_Event press(bool down) const override { return keyEvent(SDLK_RETURN, down); }
  SDL_Event back(bool down) const override { return keyEvent(SDLK_ESCAPE, down); }

 private:
  void axis(float d, float step, SDL_Keycode plus, SDL_Keycode minus, bool& plusDown,
            bool& minusDown, std::vector<SDL_Event>& out) {
    const float there = tolerance() / std::sqrt(2.f);
    bool wantPlus = d > there, wantMinus = d < -there;
    // About to overshoot: let go for a frame, to come back at the smallest step.
    if ((plusDown && wantPlus && step > d + there) || (minusDown && wantMinus && step > -d + there))
      wantPlus = wantMinus = false;
    set(plus, wantPlus, plusDown, out);
    set(minus, wantMinus, minusDown, out);
  }
  static void set(SDL_Keycode k, bool want, bool& down, std::vector<SDL_Event>& out) {
    if (want != down) out.push_back(keyEvent(k, want));
    down = want;
  }
  bool left_ = false, right_ = false, up_ = false, down_ = false;
};

// The stick: pushed towards the point, as far as the way left asks, full past a frame's reach.
class GamepadPlayer : public Player {
 public:
  float tolerance() const override { return 0.05f; }
  void steer(const Pointer& p, engine::Vec2 to, bool, std::vector<SDL_Event>& out) override {
    engine::Vec2 d = to - p.at;
    float length = std::hypot(d.x, d.y);
    float reach = Pointer::kMaxSpeed / 60;
    float push = length > reach ? 1 : length / reach;
    set(SDL_CONTROLLER_AXIS_LEFTX, raw(d.x / length * push), x_, out);
    set(SDL_CONTROLLER_AXIS_LEFTY, raw(-d.y / length * push), y_, out);
  }
  void stop(const Pointer&, std::vector<SDL_Event>& out) override {
    set(SDL_CONTROLLER_AXIS_LEFTX, 0, x_, out);
    set(SDL_CONTROLLER_AXIS_LEFTY, 0, y_, out);
  }
  SDL_Event press(bool down) const override { return padButton(SDL_CONTROLLER_BUTTON_A, down); }
  SDL_Event back(bool down) const override { return padButton(SDL_CONTROLLER_BUTTON_B, down); }

 private:
  // A travel past the dead zone as SDL's axis value.
  static Sint16 raw(float travel) {
    if (travel == 0) return 0;
    float v = Pointer::kStickDeadZone + std::fabs(travel) * (1 - Pointer::kStickDeadZone);
    return static_cast<Sint16>(std::lround(std::copysign(std::fmin(v, 1.f), travel) * 32767));
  }
  static void set(Uint8 axis, Sint16 value, Sint16& now, std::vector<SDL_Event>& out) {
    if (value != now) out.push_back(padAxis(axis, value));
    now = value;
  }
  Sint16 x_ = 0, y_ = 0;
};

struct Run {
  InputState state;
  std::vector<ScriptEvent> played;
  double time = 0;
  void frame(const std::vector<SDL_Event>& events) {
    std::vector<ScriptEvent> out;
    for (const SDL_Event& e : events) desktop::translateEvent(e, state, out);
    desktop::stepPointer(state, static_cast<float>(kFrame), out);
    for (ScriptEvent& e : out) {
      e.time = time;
      played.push_back(e);
    }
  }
};

float distance(engine::Vec2 a, engine::Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

int main(int argc, char** argv) {
  std::string kind = argc == 4 ? argv[1] : "";
  if (kind != "keys" && kind != "gamepad") {
    std::fprintf(stderr, "usage: pointer_script keys|gamepad IN OUT\n");
    return 2;
  }
  std::string error;
  auto script = runtime::loadScript(argv[2], &error);
  if (!script) {
    std::fprintf(stderr, "pointer_script: %s\n", error.c_str());
    return 2;
  }
  KeysPlayer keys;
  GamepadPlayer pad;
  Player& player = kind == "keys" ? static_cast<Player&>(keys) : pad;
  Run run;
  double lag = 0;  // how much later than the script the player is
  const auto& events = script->events;
  size_t next = 0;
  bool pressing = false;  // the press key went down last frame: it comes up now
  for (int frame = 1; next < events.size() && frame < kFrameLimit; ++frame) {
    run.time = frame * kFrame;
    std::vector<SDL_Event> sdl;
    if (pressing) {
      sdl.push_back(player.press(false));
      pressing = false;
    }
    const ScriptEvent& e = events[next];
    bool due = e.time + lag <= run.time + kEpsilon;
    const Pointer& p = run.state.pointer;
    // A drag's points on the way need only be passed; its last before the lift is where it ends.
    bool exact =
        e.type != Type::Move || (next + 1 < events.size() && events[next + 1].type != Type::Move);
    float near = exact ? player.tolerance() : player.onTheWay();
    if (!isTouch(e)) {
      if (due) {
        if (e.type == Type::KeyBack) {
          sdl.push_back(player.back(true));
          sdl.push_back(player.back(false));
        } else {
          ScriptEvent passed = e;
          passed.time = run.time;
          run.played.push_back(passed);
        }
        ++next;
      }
    } else if (distance(p.at, {e.x, e.y}) > near) {
      player.steer(p, {e.x, e.y}, exact, sdl);
    } else {
      player.stop(p, sdl);
      if (due) {
        // A press and release in place: the first picks the touch up, the next puts it down;
        // a move needs the pointer there and nothing more.
        if ((e.type == Type::Down || e.type == Type::Up) && !pressing) {
          sdl.push_back(player.press(true));
          pressing = true;
        }
        if (e.type == Type::Move || pressing) {
          lag = std::fmax(lag, run.time - e.time);
          ++next;
        }
      }
    }
    run.frame(sdl);
  }
  if (pressing) run.frame({player.press(false)});
  if (next < events.size()) {
    std::fprintf(stderr, "%s:%d: the %s player never got to \"%s\"\n", argv[2], events[next].line,
                 kind.c_str(), runtime::formatEvent(events[next]).c_str());
    return 1;
  }
  // Every press and lift where the script has it, in its order.
  size_t at = 0;
  for (const ScriptEvent& e : events) {
    if (e.type != Type::Down && e.type != Type::Up) continue;
    while (at < run.played.size() && run.played[at].type != Type::Down &&
           run.played[at].type != Type::Up)
      ++at;
    if (at == run.played.size() || run.played[at].type != e.type ||
        distance({run.played[at].x, run.played[at].y}, {e.x, e.y}) > player.tolerance()) {
      std::fprintf(stderr, "%s:%d: \"%s\" was not played where it is\n", argv[2], e.line,
                   runtime::formatEvent(e).c_str());
      return 1;
    }
    ++at;
  }
  if (desktop::touchHeld(run.state)) {
    std::fprintf(stderr, "%s: a touch is still held at the end\n", argv[2]);
    return 1;
  }
  std::ofstream file(argv[3]);
  file << "# " << argv[2] << " played with the " << kind << " (written by pointer_script)\n";
  for (const ScriptEvent& e : run.played) file << runtime::formatEvent(e) << "\n";
  if (!file) {
    std::fprintf(stderr, "pointer_script: %s cannot be written\n", argv[3]);
    return 2;
  }
  std::printf("%s: %zu events with the %s, %.1f s later than the script at the end\n", argv[2],
              run.played.size(), kind.c_str(), lag);
  return 0;
}
