// The draw states the game's scenes use, in the order a play first meets them.
#pragma once

#include "engine/core/application.h"

engine::DrawStateList gameDrawStates();
