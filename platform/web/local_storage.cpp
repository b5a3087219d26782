// Local storage through the page; the texts cross as malloc'd C strings.
#include "web/local_storage.h"

#include <cstdlib>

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
}  // namespace

std::optional<std::string> LocalStorage::load() {
  int refused = 0;
  std::optional<std::string> text = taken(ps_web_storage_load(key_.c_str(), &refused));
  if (refused) {
    engine::log("store: the browser refuses local storage; the game plays on unsaved");
    saidRefused_ = true;
  }
  return text;
}

bool LocalStorage::save(const std::string& text) {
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

void LocalStorage::keepAside(const std::string& text) {
  std::string aside = key_ + ".broken";
  std::optional<std::string> why = taken(ps_web_storage_save(aside.c_str(), text.c_str()));
  if (why) engine::log("store: the unreadable store could not be kept aside (%s)", why->c_str());
}

}  // namespace web
