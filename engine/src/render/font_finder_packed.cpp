// Font look-up where there is no fontconfig (the browser, a phone): the pack carries one free
// font, Liberation Sans, the metric-compatible twin of Arial, read like any other file of the
// pack (from its folder, or as bytes from the file source behind it). Every family resolves to
// it; a family that is not a name of it gets one log line, as on the desktop.
#include <strings.h>

#include <map>

#include "engine/io/file_utils.h"
#include "engine/log.h"
#include "render/font_finder.h"

namespace engine {
namespace {
constexpr const char* kPackedFont = "LiberationSans-Regular.ttf";
constexpr const char* kPackedFamily = "Liberation Sans";

bool namesPackedFont(const std::string& family) {
  for (const char* n : {"Liberation Sans", "Arial", "Helvetica", "sans-serif", "sans", "system-ui"})
    if (strcasecmp(family.c_str(), n) == 0) return true;
  return false;
}

std::optional<FontFile> packedFont() {
  auto* files = FileUtils::getInstance();
  if (files->isFileExist(kPackedFont))
    return FontFile{files->fullPathForFilename(kPackedFont), 0, kPackedFamily, nullptr};
  if (auto bytes = files->readFromSource(kPackedFont))
    return FontFile{kPackedFont, 0, kPackedFamily,
                    std::make_shared<const std::vector<uint8_t>>(std::move(*bytes))};
  return std::nullopt;
}
}  // namespace

void prepareSystemFonts() {}

std::optional<FontFile> findSystemFont(const std::string& family) {
  static std::map<std::string, std::optional<FontFile>> known;
  if (auto it = known.find(family); it != known.end()) return it->second;
  std::optional<FontFile> f = packedFont();
  if (!f)
    log("label: font \"%s\" not found and no default font either; text is not drawn",
        family.c_str());
  else if (!namesPackedFont(family))
    log("label: font \"%s\" not found; using %s", family.c_str(), kPackedFamily);
  known[family] = f;
  return f;
}

}  // namespace engine
