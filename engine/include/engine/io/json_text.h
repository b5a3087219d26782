// JSON text as the game reads it (the store, the desktop settings, skeletons): every byte must
// belong to the one value (a NUL or anything after it makes the text no JSON at all), and
// nesting is bounded so that no reader or writer of it recurses without end.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

// Deeper than any file of the game's own (they nest two or three levels).
inline constexpr int kMaxJsonDepth = 64;

// nullopt with *why ("not valid JSON", "a NUL byte at byte 12", "nested deeper than 64
// levels") when the text is not one JSON value within the bound. Never throws.
std::optional<nlohmann::json> parseJsonText(const std::string& text, std::string* why,
                                            int maxDepth = kMaxJsonDepth);

}  // namespace engine
