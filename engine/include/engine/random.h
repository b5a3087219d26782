// The game's 32-bit random source, seedable for reproducible runs.
#pragma once

#include <cstdint>

namespace engine {

uint32_t random32();
void seedRandom(uint32_t seed);
void seedRandomFromDevice();

}  // namespace engine
