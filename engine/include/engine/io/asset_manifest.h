// The pack's manifest: "manifest.tsv" beside (or in) a search path's folder, one row per asset
// (name, kind, WxH, ...). A picture that cannot be loaded takes the size listed here, so what
// stands in for it covers the same ground.
#pragma once

#include <optional>
#include <string>

namespace engine {

struct PictureSize {
  int width = 0, height = 0;
};

// The size the first manifest found along the search paths lists for picture `name`.
std::optional<PictureSize> manifestPictureSize(const std::string& name);

}  // namespace engine
