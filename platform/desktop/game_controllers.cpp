// Opening and closing the pads as SDL reports them; a pad SDL cannot open is skipped with a
// line for --verbose.
#include "desktop/game_controllers.h"

#include <algorithm>

#include "engine/log.h"

namespace desktop {

void GameControllers::begin() {
  if (started_) return;
  started_ = true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    engine::traceLog("desktop: no gamepads: %s", SDL_GetError());
}

bool GameControllers::handle(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
      open_.push_back(pad);
    else
      engine::traceLog("desktop: a gamepad could not be opened: %s", SDL_GetError());
    return true;
  }
  if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which);
    auto it = std::find(open_.begin(), open_.end(), pad);
    if (it != open_.end()) {
      SDL_GameControllerClose(pad);
      open_.erase(it);
    }
    return true;
  }
  return false;
}

void GameControllers::end() {
  for (SDL_GameController* pad : open_) SDL_GameControllerClose(pad);
  open_.clear();
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  started_ = false;
}

}  // namespace desktop
