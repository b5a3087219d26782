// When no asset pack is found anywhere: the window still opens and tells the player, in the
// game's own dialog, that the pictures and sounds are missing; the exit code says so too.
#pragma once

#include <string>
#include <vector>

#include "runtime/options.h"

namespace deskhost {

inline constexpr int kNoPackExit = 4;

// One log line naming the places looked in; in a window, the message until the player closes
// it. Returns kNoPackExit (or the runner's own code when the window cannot open).
int reportMissingPack(runtime::RunOptions& opts, const std::vector<std::string>& lookedIn);

}  // namespace deskhost
