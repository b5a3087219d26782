// Font look-up where there is no fontconfig (the browser): the pages carry one free font,
// Liberation Sans, the metric-compatible twin of Arial, at a fixed path. Every family resolves
// to it; a family that is not a name of it gets one log line, as on the desktop.
#include <strings.h>

#include <filesystem>
#include <map>

#include "engine/log.h"
#include "render/font_finder.h"

namespace engine {
namespace {
constexpr const char* kPackedFont = "/fonts/LiberationSans-Regular.ttf";
constexpr const char* kPackedFamily = "Liberation Sans";

bool namesPackedFont(const std::string& family) {
  for (const char* n : {"Liberation Sans", "Arial", "Helvetica", "sans-serif", "sans", "system-ui"})
    if (strcasecmp(family.c_str(), n) == 0) return true;
  return false;
}
}  // namespace

void prepareSystemFonts() {}

std::optional<FontFile> findSystemFont(const std::string& family) {
  static std::map<std::string, std::optional<FontFile>> known;
  if (auto it = known.find(family); it != known.end()) return it->second;
  std::optional<FontFile> f;
  std::error_code ec;
  if (!std::filesystem::exists(kPackedFont, ec))
    log("label: font \"%s\" not found and no default font either; text is not drawn",
        family.c_str());
  else {
    if (!namesPackedFont(family))
      log("label: font \"%s\" not found; using %s", family.c_str(), kPackedFamily);
    f = FontFile{kPackedFont, 0, kPackedFamily};
  }
  known[family] = f;
  return f;
}

}  // namespace engine
