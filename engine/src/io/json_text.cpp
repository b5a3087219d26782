// Strict JSON reading: the NUL and depth checks run over the raw text before nlohmann-json
// parses it (its lexer takes a NUL for the end of the input, and its writer recurses).
#include "engine/io/json_text.h"

namespace engine {
namespace {
// The deepest nesting of arrays and objects, counted outside strings; stops past the bound.
bool withinDepth(const std::string& text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}
}  // namespace

std::optional<nlohmann::json> parseJsonText(const std::string& text, std::string* why,
                                            int maxDepth) {
  if (size_t nul = text.find('\0'); nul != std::string::npos) {
    *why = "a NUL byte at byte " + std::to_string(nul);
    return std::nullopt;
  }
  if (!withinDepth(text, maxDepth)) {
    *why = "nested deeper than " + std::to_string(maxDepth) + " levels";
    return std::nullopt;
  }
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    *why = "not valid JSON";
    return std::nullopt;
  }
  return j;
}

}  // namespace engine
