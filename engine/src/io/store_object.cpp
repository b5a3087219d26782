// StoreObject over nlohmann-json. Whole numbers past what a long long holds read as its largest.
#include "engine/io/store_object.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/io/json_text.h"

using nlohmann::json;

namespace engine {

// Keeps one flat JSON object whose values are bools, numbers or strings. Text comes in through
// parse, which turns nested values away, and goes out through text; in between, read, write and
// erase work on the object in memory. write and erase tell whether anything changed, which the
// file store uses to decide what to record and whether the file needs writing again.
struct StoreObject::Impl {
  json data = json::object();
};

StoreObject::StoreObject() : impl_(std::make_unique<Impl>()) {}
StoreObject::~StoreObject() = default;
StoreObject::StoreObject(StoreObject&&) noexcept = default;
StoreObject& StoreObject::operator=(StoreObject&&) noexcept = default;

std::optional<StoreObject> StoreObject::parse(const std::string& text, std::string* why) {
  std::optional<json> parsed = parseJsonText(text, why);
  if (!parsed) return std::nullopt;
  json& j = *parsed;
  if (!j.is_object()) {
    *why = "the top level is not an object";
    return std::nullopt;
  }
  for (auto& [k, v] : j.items()) {
    if (!(v.is_boolean() || v.is_number() || v.is_string())) {
      *why = "the value of \"" + k + "\" is not a bool, number or string";
      return std::nullopt;
    }
  }
  StoreObject o;
  o.impl_->data = std::move(j);
  return o;
}

StoreObject StoreObject::copy() const {
  StoreObject o;
  o.impl_->data = impl_->data;
  return o;
}

std::optional<StoreValue> StoreObject::read(const std::string& key) const {
  const json& d = impl_->data;
  auto it = d.find(key);
  if (it == d.end()) return std::nullopt;
  if (it->is_boolean()) return it->get<bool>();
  // Tested before is_number_integer, which is true for unsigned numbers too. The cap makes 2^63
  // read as LLONG_MAX rather than wrap to a negative number.
  if (it->is_number_unsigned())
    return static_cast<long long>(std::min<uint64_t>(it->get<uint64_t>(), LLONG_MAX));
  if (it->is_number_integer()) return it->get<long long>();
  if (it->is_number()) return it->get<double>();
  if (it->is_string()) return it->get<std::string>();
  return std::nullopt;
}

bool StoreObject::write(const std::string& key, const StoreValue& value) {
  json next = std::visit([](const auto& v) { return json(v); }, value);
  json& d = impl_->data;
  auto it = d.find(key);
  // Numbers compare by value whatever their type, so writing 1 over a stored 1.0 counts as no
  // change and leaves 1.0 in place.
  if (it != d.end() && *it == next) return false;
  d[key] = std::move(next);
  return true;
}

bool StoreObject::erase(const std::string& key) {
  return impl_->data.erase(key) > 0;
}

std::optional<std::string> StoreObject::text(std::string* why) const {
  // dump throws on a string that is not UTF-8.
  try {
    return impl_->data.dump(1);
  } catch (const json::exception& e) {
    *why = e.what();
    return std::nullopt;
  }
}

}  // namespace engine
