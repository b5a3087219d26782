// Binds a settings-file key to a field of DesktopSettings, reached through a path of members
// (&DesktopSettings::window, &WindowPrefs::width), with the JSON type check that field's type
// needs.
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "desktop_settings.h"

namespace deskhost {

// Turns a key name and a chain of member pointers into a SettingsKey that can read, write and
// describe one field. settingsKey deduces the field's type at compile time; readJson checks the
// JSON against that type and kindOf words it for the log. A refused value leaves the field
// untouched.
template <class T>
bool readJson(const nlohmann::json& j, T& out) {
  // Tested first because bool also counts as an integral type.
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return false;
  } else if constexpr (std::is_integral_v<T>) {
    // 800 passes, but 800.0 is stored as a float and is refused.
    if (!j.is_number_integer()) return false;
    auto v = j.get<long long>();
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number() || !std::isfinite(j.get<double>())) return false;
  } else {
    static_assert(std::is_same_v<T, std::string>, "a setting is a bool, a number or a string");
    if (!j.is_string()) return false;
  }
  out = j.get<T>();
  return true;
}

template <class T>
constexpr const char* kindOf() {
  if constexpr (std::is_same_v<T, bool>)
    return "true or false";
  else if constexpr (std::is_integral_v<T>)
    return "a whole number";
  else if constexpr (std::is_floating_point_v<T>)
    return "a number";
  else
    return "a string";
}

template <class... Members>
SettingsKey settingsKey(const char* name, Members... path) {
  using T = std::remove_cvref_t<decltype((std::declval<DesktopSettings&>().*....*path))>;
  // The pointers are captured by value and applied left to right, so window then width reaches
  // s.window.width.
  return {
      name, kindOf<T>(),
      [=](const nlohmann::json& j, DesktopSettings& s) { return readJson<T>(j, (s.*....*path)); },
      [=](const DesktopSettings& s) { return nlohmann::json((s.*....*path)); }};
}

}  // namespace deskhost
