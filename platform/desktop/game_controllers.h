// Gamepads through SDL's game controller API (its mapping database names the buttons alike on
// every pad): each one plugged in is opened, and closed when it goes. SDL's part for them starts
// once the first frame shows, so the start does not wait for the device scan.
#pragma once

#include <SDL.h>

#include <vector>

namespace desktop {

class GameControllers {
 public:
  void begin();
  // A pad plugged in or pulled out: opened or closed; true when e was such an event.
  bool handle(const SDL_Event& e);
  void end();

 private:
  bool started_ = false;
  std::vector<SDL_GameController*> open_;
};

}  // namespace desktop
