// The store's values as one JSON object, the form a store file and the browser's local storage
// both keep: parsing with the check that every value is one the store can hold, typed reads and
// writes that know whether anything changed, and the text to keep.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/io/store_backend.h"

namespace engine {

class StoreObject {
 public:
  StoreObject();
  ~StoreObject();
  StoreObject(StoreObject&&) noexcept;
  StoreObject& operator=(StoreObject&&) noexcept;

  // nullopt with *why ("not valid JSON", "a NUL byte at byte 9", "the value of \"k\" is not a
  // bool, number or string") when the text, every byte of it, is not a store. Never throws.
  static std::optional<StoreObject> parse(const std::string& text, std::string* why);

  StoreObject copy() const;
  std::optional<StoreValue> read(const std::string& key) const;
  // false when the key already held that value.
  bool write(const std::string& key, const StoreValue& value);
  // false when there was no such key.
  bool erase(const std::string& key);
  // The object as text; nullopt with *why when it cannot be written (a text that is not UTF-8).
  std::optional<std::string> text(std::string* why) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
