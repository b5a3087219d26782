// Running the game binary headless on a pack of its own: a folder of links to the real pack's
// files, where single files can be left out or replaced, found before the built-in pack.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "test_support.h"

namespace badinput {

// Makes DIR/pretend-surgery (DATA and the manifest) from the source pack; a file named in
// `replaced` gets that text instead (nullopt: left out).
std::string makePack(const std::string& dir,
                     const std::map<std::string, std::optional<std::string>>& replaced);

// The game run headless with `args`, finding `pack` first (and its own store and settings in
// dir unless args names them).
testing_support::CommandResult runGame(const std::string& dir, const std::string& pack,
                                       const std::string& args);

std::string playthroughScript(const std::string& name);

// The "scene: NAME" lines of a log, in order.
std::vector<std::string> scenes(const std::string& log);

}  // namespace badinput
