// A linked shader program kept in a file between runs, as the driver gave it (GL ES 3's program
// binaries). The driver's first GLSL compile of a run sets its compiler up, which costs more
// than the rest of the renderer's start; a saved program skips the compiler altogether.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::gl {

struct SavedProgram {
  uint32_t format = 0;  // the driver's binary format
  std::vector<uint8_t> bytes;
};

// The program saved in `file` under `key` (the driver and the sources it was built from).
// nullopt when there is none for this key; *damage then says why a file that is there could not
// be read as one (empty when it is simply missing or was saved for another key).
std::optional<SavedProgram> readSavedProgram(const std::string& file, const std::string& key,
                                             std::string* damage);
// Writes the program under key, all or nothing (the store's atomic write); the folder is made
// when missing. False with *why when it cannot be written.
bool writeSavedProgram(const std::string& file, const std::string& key, const SavedProgram& p,
                       std::string* why);

}  // namespace engine::gl
