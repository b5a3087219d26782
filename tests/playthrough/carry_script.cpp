// carry_script: a playthrough script played with click-to-carry, as a player with the setting on
// would play it with the mouse. Every touch becomes clicks: a click where it goes down, the
// pointer moved with no button held, a click where it lifts. The desktop's input translation
// turns those mouse events back into touches, which must be the script's own (same kinds, same
// points); they are written to OUT, with the script's times, for the game to play.
//
// usage: carry_script IN OUT
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

#include "desktop/sdl_input.h"
#include "runtime/script.h"

namespace {

using runtime::ScriptEvent;
using Type = ScriptEvent::Type;

// A window ten times the design size: every point of a script (one decimal) is a whole pixel.
constexpr int kScale = 10;
constexpr int kWidth = 768, kHeight = 1024;

SDL_Event button(Uint32 type, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.button.which = 0;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = static_cast<Sint32>(std::lround(x * kScale));
  e.button.y = static_cast<Sint32>(std::lround((kHeight - y) * kScale));
  return e;
}

SDL_Event motion(float x, float y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = 0;
  e.motion.state = 0;  // no button held: the touch is carried
  e.motion.x = static_cast<Sint32>(std::lround(x * kScale));
  e.motion.y = static_cast<Sint32>(std::lround((kHeight - y) * kScale));
  return e;
}

// The mouse events a player with click-to-carry makes for one script event.
std::vector<SDL_Event> clicksFor(const ScriptEvent& e) {
  switch (e.type) {
    case Type::Down:
    case Type::Up:
      return {button(SDL_MOUSEBUTTONDOWN, e.x, e.y), button(SDL_MOUSEBUTTONUP, e.x, e.y)};
    case Type::Move:
      return {motion(e.x, e.y)};
    default:
      return {};
  }
}

bool isTouch(const ScriptEvent& e) {
  return e.type == Type::Down || e.type == Type::Move || e.type == Type::Up ||
         e.type == Type::Cancel;
}

bool same(const ScriptEvent& a, const ScriptEvent& b) {
  return a.type == b.type && a.finger == b.finger && std::abs(a.x - b.x) < 1e-3f &&
         std::abs(a.y - b.y) < 1e-3f;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: carry_script IN OUT\n");
    return 2;
  }
  std::string error;
  auto script = runtime::loadScript(argv[1], &error);
  if (!script) {
    std::fprintf(stderr, "carry_script: %s\n", error.c_str());
    return 2;
  }
  desktop::InputState state;
  state.windowWidth = kWidth * kScale;
  state.windowHeight = kHeight * kScale;
  state.clickToCarry = true;

  std::vector<ScriptEvent> played;
  for (const ScriptEvent& e : script->events) {
    if (!isTouch(e)) {
      played.push_back(e);
      continue;
    }
    std::vector<ScriptEvent> out;
    for (const SDL_Event& sdl : clicksFor(e)) desktop::translateEvent(sdl, state, out);
    // Placed in design points as the run places the window's touches.
    for (ScriptEvent& placed : out) placed = desktop::inDesignPoints(placed, state);
    if (out.size() != 1 || !same(out[0], e)) {
      std::fprintf(stderr, "%s:%d: \"%s\" came out as %zu touches%s%s\n", argv[1], e.line,
                   runtime::formatEvent(e).c_str(), out.size(), out.empty() ? "" : ", first ",
                   out.empty() ? "" : runtime::formatEvent(out[0]).c_str());
      return 1;
    }
    out[0].time = e.time;
    played.push_back(out[0]);
  }
  if (desktop::touchHeld(state)) {
    std::fprintf(stderr, "%s: a touch is still carried at the end\n", argv[1]);
    return 1;
  }
  std::ofstream file(argv[2]);
  file << "# " << argv[1] << " played with click-to-carry (written by carry_script)\n";
  for (const ScriptEvent& e : played) file << runtime::formatEvent(e) << "\n";
  if (!file) {
    std::fprintf(stderr, "carry_script: %s cannot be written\n", argv[2]);
    return 2;
  }
  std::printf("%s: %zu events as clicks, every touch as the script's\n", argv[1], played.size());
  return 0;
}
