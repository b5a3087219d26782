// Where the key-value store keeps its values: a JSON file on a computer, the Java side's
// preferences on a phone, the page's local storage in a browser. Every read, write, removal
// and flush of the store goes through the keeper in use, so another party sharing it (the
// phone's host layer) sees the game's writes and the game sees the host's at once.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace engine {

// A stored value: a bool, a whole number, a real number or a text (UTF-8).
using StoreValue = std::variant<bool, long long, double, std::string>;

class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  // nullopt: the key is absent (or holds something the store cannot read).
  virtual std::optional<StoreValue> read(const std::string& key) = 0;
  virtual void write(const std::string& key, const StoreValue& value) = 0;
  virtual void erase(const std::string& key) = 0;
  // Makes every write so far survive a crash. false (after one log line): it could not.
  virtual bool flush() = 0;
};

}  // namespace engine
