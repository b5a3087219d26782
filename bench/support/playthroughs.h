// The playthroughs the benchmarks play: the menus walk and each operation's script, with the game
// time each runs to (as its test plays it), and one run of all four operations in turn, put
// together from their scripts.
#pragma once

#include <optional>
#include <string>

#include "runtime/script.h"

namespace bench {

struct Playthrough {
  std::string name;  // "menus", "1" to "4", "all"
  runtime::Script script;
  double until = 0;
};

// The play called `name`, read from the source tree's scripts; nullopt with *error.
std::optional<Playthrough> playthrough(const std::string& name, std::string* error);

}  // namespace bench
