// Property lists: the flat top-level dictionary of an XML plist.
#include "engine/io/plist.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <string>

namespace engine {
namespace {
// Far deeper than a particle editor writes (three levels); past it the file is refused.
constexpr int kMaxDepth = 64;

struct DepthCheck : pugi::xml_tree_walker {
  bool tooDeep = false;
  bool for_each(pugi::xml_node&) override {
    // Depth counts from 0 at the root element, so 63 is the deepest accepted and 64 refuses the
    // file. Returning false ends the walk, which keeps the flag from being overwritten by a later
    // node.
    tooDeep = depth() >= kMaxDepth;
    return !tooDeep;
  }
};
}  // namespace

double PlistDict::number(const std::string& key, double def) const {
  auto it = values.find(key);
  if (it == values.end()) return def;
  if (auto* d = std::get_if<double>(&it->second)) return *d;
  if (auto* b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
  const std::string& s = std::get<std::string>(it->second);
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // Text with a leading number counts, so "12px" gives 12, while "abc" or an empty string gives
  // the default.
  return end && end != s.c_str() ? v : def;
}

std::string PlistDict::text(const std::string& key, const std::string& def) const {
  auto it = values.find(key);
  if (it == values.end()) return def;
  // Numbers and booleans are not converted to text; they give the default.
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return def;
}

std::optional<PlistDict> parsePlist(const std::string& xml, std::string* reason) {
  pugi::xml_document doc;
  auto res = doc.load_buffer(xml.data(), xml.size());
  if (!res) {
    if (reason) *reason = std::string("not valid XML: ") + res.description();
    return std::nullopt;
  }
  DepthCheck depth;
  doc.traverse(depth);
  if (depth.tooDeep) {
    if (reason) *reason = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return std::nullopt;
  }
  pugi::xml_node dict = doc.child("plist").child("dict");
  // A child of a null node is again null, so a missing <plist> ends up here and a bare root <dict>
  // is accepted.
  if (!dict) dict = doc.child("dict");
  if (!dict) {
    if (reason) *reason = "no top-level <dict>";
    return std::nullopt;
  }
  PlistDict out;
  for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
    // The value is whatever node follows the key. For two keys in a row, the first gets no entry
    // and the second is read on the next pass. Arrays and nested dictionaries match no branch
    // below, so their keys are left out and lookups give the default; a repeated key keeps its
    // last stored value.
    pugi::xml_node v = k.next_sibling();
    if (!v) break;
    std::string type = v.name();
    std::string key = k.text().get();
    if (type == "real" || type == "integer") {
      out.values[key] = v.text().as_double();
    } else if (type == "string") {
      out.values[key] = std::string(v.text().get());
    } else if (type == "true" || type == "false") {
      out.values[key] = type == "true";
    }
  }
  return out;
}

}  // namespace engine
