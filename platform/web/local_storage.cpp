// Local storage through the page; the texts cross as malloc'd C strings.
#include "web/local_storage.h"

#include <cstdlib>
#include <optional>

#include "engine/log.h"
#include "web/web_js.h"

namespace web {
namespace {
// Loads the whole store once in the constructor, serves reads and writes from data_ in memory, and
// hands the full text to the page in flush(), so a write lasts beyond the page only after a
// successful flush. Both page calls return through taken(), which copies the string and frees it.
// Null means no text from a load, but success from a save.
std::optional<std::string> taken(char* text) {
  if (!text) return std::nullopt;
  std::string s = text;
  std::free(text);
  return s;
}

}  // namespace

LocalStorage::LocalStorage(std::string key) : key_(std::move(key)) {
  int refused = 0;
  std::optional<std::string> text = taken(ps_web_storage_load(key_.c_str(), &refused));
  if (refused) {
    engine::log("store: the browser refuses local storage; the game plays on unsaved");
    // Set here so that the first failing flush does not report the same refusal again; a
    // successful flush clears it.
    saidRefused_ = true;
  }
  if (!text) return;
  std::string why;
  if (std::optional<engine::StoreObject> read = engine::StoreObject::parse(*text, &why)) {
    data_ = std::move(*read);
    return;
  }
  // A later flush saves over key_, so the unreadable text is copied first: key "a" goes to
  // "a.broken".
  std::string aside = key_ + ".broken";
  std::optional<std::string> failed = taken(ps_web_storage_save(aside.c_str(), text->c_str()));
  engine::log("store: local storage holds no store (%s); %s; starting empty", why.c_str(),
              failed ? ("it could not be kept aside: " + *failed).c_str()
                     : ("kept aside as " + aside).c_str());
}

std::optional<engine::StoreValue> LocalStorage::read(const std::string& key) {
  return data_.read(key);
}

void LocalStorage::write(const std::string& key, const engine::StoreValue& value) {
  data_.write(key, value);
}

bool LocalStorage::flush() {
  std::string whyNot;
  // Without a text the page is not called, so what it holds under key_ stays; this failure is
  // logged at every flush.
  std::optional<std::string> text = data_.text(&whyNot);
  if (!text) {
    engine::log("store: the store cannot be written: %s", whyNot.c_str());
    return false;
  }
  std::optional<std::string> why = taken(ps_web_storage_save(key_.c_str(), text->c_str()));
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
