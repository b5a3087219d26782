// Drawing a draw state once in a context of its own, so that a driver that compiles a shader
// for each state (and keeps what it compiled in its shader cache) has done so before the game's
// context first draws with it. Runs on whatever thread has the context current; uses no
// renderer and touches no texture of the game.
#pragma once

#include <string>

#include "engine/render/draw_state.h"

namespace engine {

// false, with *error, when the context cannot run the sprite program.
bool warmUpDrawState(const DrawState& state, std::string* error);

}  // namespace engine
