// The game's random source: a Mersenne twister, seeded from the device unless told otherwise.
#include "engine/random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& rng() {
  static std::mt19937 r{std::random_device{}()};
  return r;
}
}  // namespace

uint32_t random32() {
  return static_cast<uint32_t>(rng()());
}
void seedRandom(uint32_t seed) {
  rng().seed(seed);
}
void seedRandomFromDevice() {
  rng().seed(std::random_device{}());
}

}  // namespace engine
