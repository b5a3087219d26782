// Running the game binary headless on a pack of its own: a folder of links to the real pack's
// files, where single files can be left out or replaced, found before the built-in pack.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "test_support.h"

namespace badinput {

// Makes DIR/pretend-surgery (DATA and the manifest) from the source pack; a file named in
// `replaced` gets that text instead (nullopt: left out), one named in `sparse` that many zero
// bytes that take no room ("manifest.tsv" names the manifest).
std::string makePack(const std::string& dir,
                     const std::map<std::string, std::optional<std::string>>& replaced,
                     const std::map<std::string, uint64_t>& sparse = {});

// The game run headless with `args`, finding `pack` first (and its own store and settings in
// dir unless args names them). `prefix` goes before it in the shell ("ulimit -f 8;",
// "timeout -s KILL 0.2").
testing_support::CommandResult runGame(const std::string& dir, const std::string& pack,
                                       const std::string& args, const std::string& prefix = "");
// The same in a window (there must be a display), its sound on SDL's silent driver.
testing_support::CommandResult runWindowGame(const std::string& dir, const std::string& pack,
                                             const std::string& args);

// A PNG of w x h transparent pixels, made without holding them all.
std::string transparentPng(int w, int h);
// A WAV of `seconds` of silence, 8 kHz, 8-bit mono: a small file that plays long.
std::string silentWav(double seconds);
// A file of `bytes` zeros that takes no room on disk.
void sparseFile(const std::string& path, uint64_t bytes);

std::string playthroughScript(const std::string& name);

// The copies of dir/name kept aside as broken ("name.broken-..."), sorted.
std::vector<std::string> brokenCopies(const std::string& dir, const std::string& name);

// The "scene: NAME" lines of a log, in order.
std::vector<std::string> scenes(const std::string& log);

}  // namespace badinput
