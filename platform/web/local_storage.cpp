// Local storage through the page; the texts cross as malloc'd C strings.
#include "web/local_storage.h"

#include <cstdlib>
#include <optional>

#include "engine/log.h"
#include "web/web_js.h"

namespace web {
namespace {
std::optional<std::string> taken(char* text) {
  if (!text) return std::nullopt;
  std::string s = text;
  std::free(text);
  return s;
}

// Why text is not a store (an object of bools, numbers and texts), or "" when it is one.
std::string notAStore(const nlohmann::json& j) {
  if (j.is_discarded()) return "not valid JSON";
  if (!j.is_object()) return "the top level is not an object";
  for (auto& [k, v] : j.items())
    if (!(v.is_boolean() || v.is_number() || v.is_string()))
      return "the value of \"" + k + "\" is not a bool, number or string";
  return "";
}
}  // namespace

LocalStorage::LocalStorage(std::string key) : key_(std::move(key)) {
  int refused = 0;
  std::optional<std::string> text = taken(ps_web_storage_load(key_.c_str(), &refused));
  if (refused) {
    engine::log("store: the browser refuses local storage; the game plays on unsaved");
    saidRefused_ = true;
  }
  if (!text) return;
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  std::string why = notAStore(j);
  if (why.empty()) {
    data_ = std::move(j);
    return;
  }
  std::string aside = key_ + ".broken";
  std::optional<std::string> failed = taken(ps_web_storage_save(aside.c_str(), text->c_str()));
  engine::log("store: local storage holds no store (%s); %s; starting empty", why.c_str(),
              failed ? ("it could not be kept aside: " + *failed).c_str()
                     : ("kept aside as " + aside).c_str());
}

std::optional<engine::StoreValue> LocalStorage::read(const std::string& key) {
  auto it = data_.find(key);
  if (it == data_.end()) return std::nullopt;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_number_integer()) return it->get<long long>();
  if (it->is_number()) return it->get<double>();
  if (it->is_string()) return it->get<std::string>();
  return std::nullopt;
}

void LocalStorage::write(const std::string& key, const engine::StoreValue& value) {
  std::visit([&](const auto& v) { data_[key] = v; }, value);
}

bool LocalStorage::flush() {
  std::string text;
  try {
    text = data_.dump(1);
  } catch (const nlohmann::json::exception& e) {
    engine::log("store: the store cannot be written: %s", e.what());
    return false;
  }
  std::optional<std::string> why = taken(ps_web_storage_save(key_.c_str(), text.c_str()));
  if (!why) {
    saidRefused_ = false;
    return true;
  }
  // Once per spell of refusals: a full storage refuses every flush alike.
  if (!saidRefused_)
    engine::log("store: local storage did not keep the store (%s); the game plays on unsaved",
                why->c_str());
  saidRefused_ = true;
  return false;
}

}  // namespace web
