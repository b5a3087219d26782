// The key-value store kept in the browser's local storage: one item holding the store as a JSON
// object, as the desktop's file holds it, read when the page starts and written at every flush.
// Text there that is not a store is kept aside under KEY.broken and the store starts empty; a
// page that may not use local storage (private mode, storage full) plays on unsaved. Each case
// costs one log line.
#pragma once

#include <string>

#include "engine/io/store_backend.h"
#include "engine/io/store_object.h"

namespace web {

class LocalStorage : public engine::StoreBackend {
 public:
  explicit LocalStorage(std::string key);
  std::optional<engine::StoreValue> read(const std::string& key) override;
  void write(const std::string& key, const engine::StoreValue& value) override;
  void erase(const std::string& key) override { data_.erase(key); }
  bool flush() override;

 private:
  std::string key_;
  bool saidRefused_ = false;  // later refusals stay quiet
  engine::StoreObject data_;
};

}  // namespace web
