// Property lists (the XML format particle editors write), read with pugixml.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// A flat dictionary of the top-level <dict>: numbers as double, strings as text.
struct PlistDict {
  std::map<std::string, std::variant<double, std::string, bool>> values;
  double number(const std::string& key, double def = 0) const;
  std::string text(const std::string& key, const std::string& def = "") const;
  bool has(const std::string& key) const { return values.count(key) != 0; }
};

// nullopt with a reason when the text is not a property list with a top-level dict.
std::optional<PlistDict> parsePlist(const std::string& xml, std::string* reason);

}  // namespace engine
