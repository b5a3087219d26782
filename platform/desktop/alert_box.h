// The system's modal message box standing in for a phone's dialog: up to three buttons, answered
// in the host's numbering.
#pragma once

#include <SDL.h>

#include "engine/core/platform.h"

namespace desktop {

// Blocks until the player picks a button; kAlertOther when the box is closed another way or
// cannot be shown (after one log line).
int showAlertBox(const engine::AlertRequest& request, SDL_Window* parent);

}  // namespace desktop
