// The named boxes inside the pack's pictures (assets/parts.tsv), read once, and the small
// geometry the tests that use them share.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/node.h"

namespace pictureparts {

// The box of `part` in picture `file`'s node space (pixels from its bottom-left), if listed.
std::optional<engine::Rect> part(const std::string& file, const std::string& part);
// Every picture that names a part `label`, with that part's box.
std::vector<std::pair<std::string, engine::Rect>> every(const std::string& label);
// A rectangle of `n`'s own space in world points.
engine::Rect worldRect(const engine::Node& n, const engine::Rect& r);
std::string text(const engine::Rect& r);

}  // namespace pictureparts
