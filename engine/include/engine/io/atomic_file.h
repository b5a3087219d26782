// Writing a whole file so that a crash leaves either the old file or the new one, never half of
// one: a temporary file beside it, fsync, rename, fsync of the folder. Its folder is made first.
#pragma once

#include <string>

namespace engine {

// false with *why saying what failed (the folder, the temporary file, the write or the rename).
bool writeFileAtomically(const std::string& path, const std::string& text, std::string* why);

}  // namespace engine
