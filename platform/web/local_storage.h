// The key-value store kept in the browser's local storage, written at every flush. A page that
// may not use local storage (private mode, storage full) plays on unsaved after one log line.
#pragma once

#include <string>

#include "engine/io/store.h"

namespace web {

class LocalStorage : public engine::StoreBackend {
 public:
  explicit LocalStorage(std::string key) : key_(std::move(key)) {}
  std::optional<std::string> load() override;
  bool save(const std::string& text) override;
  void keepAside(const std::string& text) override;
  std::string name() const override { return "local storage"; }

 private:
  std::string key_;
  bool saidRefused_ = false;
};

}  // namespace web
