// System fonts by family name through fontconfig: "Arial" finds its metric-compatible free
// twin; a name fontconfig does not know gives the default sans font after one log line. Where
// there is no fontconfig, the pack's own font stands for every family.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct FontFile {
  std::string path;
  int index = 0;  // the face within a collection file
  std::string family;
  // The font file itself when no file of this machine holds it (a phone's package); path then
  // only names it.
  std::shared_ptr<const std::vector<uint8_t>> bytes;
};

// Starts reading the system's font configuration and caches on a thread of its own (fontconfig's
// start-up: several milliseconds), so that the first label does not wait for it; nothing where
// the fonts are packed.
void prepareSystemFonts();

// nullopt (after one log line) only when the machine has no usable font at all.
std::optional<FontFile> findSystemFont(const std::string& family);

}  // namespace engine
