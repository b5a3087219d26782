// The key-value store: typed reads and writes over its keeper; the default keeper, a JSON
// object on disk, written atomically; a broken file is kept aside.
#include "engine/io/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/io/atomic_file.h"
#include "engine/log.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace engine {

namespace {
std::unique_ptr<UserDefault>& instance() {
  static std::unique_ptr<UserDefault> u;
  return u;
}
std::string& storePath() {
  static std::string p = "UserDefault.json";
  return p;
}
std::shared_ptr<StoreBackend>& customKeeper() {
  static std::shared_ptr<StoreBackend> k;
  return k;
}

// Every value must be one the store can hold.
bool wellTyped(const json& j, std::string* why) {
  if (!j.is_object()) {
    *why = "the top level is not an object";
    return false;
  }
  for (auto& [k, v] : j.items()) {
    if (!(v.is_boolean() || v.is_number() || v.is_string())) {
      *why = "the value of \"" + k + "\" is not a bool, number or string";
      return false;
    }
  }
  return true;
}

void moveAside(const std::string& path, const std::string& why) {
  char stamp[32];
  std::time_t now = std::time(nullptr);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
  std::string aside = path + ".broken-" + stamp;
  std::error_code ec;
  for (int i = 1; fs::exists(aside, ec); ++i)
    aside = path + ".broken-" + stamp + "-" + std::to_string(i);
  fs::rename(path, aside, ec);
  if (ec)
    log("store: %s is unreadable (%s) and could not be moved aside (%s); starting empty",
        path.c_str(), why.c_str(), ec.message().c_str());
  else
    log("store: %s is unreadable (%s); moved aside to %s; starting empty", path.c_str(),
        why.c_str(), aside.c_str());
}

}  // namespace

namespace {
// The JSON file: read whole when the store opens, written whole at a flush after a change (the
// launch writes the same values on every start; they need no trip to the disk).
class JsonFileStore final : public StoreBackend {
 public:
  explicit JsonFileStore(std::string path);
  std::optional<StoreValue> read(const std::string& key) override;
  void write(const std::string& key, const StoreValue& value) override;
  void erase(const std::string& key) override { changed_ = data_.erase(key) > 0 || changed_; }
  bool flush() override;

 private:
  std::string path_;
  bool writeFailed_ = false;  // said so once; later failures stay quiet
  bool changed_ = true;       // data_ differs from the file (or there is no file yet)
  json data_ = json::object();
};
}  // namespace

JsonFileStore::JsonFileStore(std::string path) : path_(std::move(path)) {
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
  std::ifstream in(path_, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  if (!in.good() && !in.eof()) {
    moveAside(path_, "read error");
    return;
  }
  json j = json::parse(text, nullptr, false);
  std::string why = "not valid JSON";
  if (j.is_discarded() || !wellTyped(j, &why)) {
    moveAside(path_, why);
    return;
  }
  data_ = std::move(j);
  changed_ = false;
}

std::optional<StoreValue> JsonFileStore::read(const std::string& key) {
  auto it = data_.find(key);
  if (it == data_.end()) return std::nullopt;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_number_integer()) return it->get<long long>();
  if (it->is_number()) return it->get<double>();
  if (it->is_string()) return it->get<std::string>();
  return std::nullopt;
}

void JsonFileStore::write(const std::string& key, const StoreValue& value) {
  std::visit(
      [&](const auto& v) {
        json next = v;
        auto it = data_.find(key);
        if (it != data_.end() && *it == next) return;
        data_[key] = std::move(next);
        changed_ = true;
      },
      value);
}

struct UserDefault::Impl {
  std::shared_ptr<StoreBackend> keeper;
};

UserDefault::UserDefault() : impl_(std::make_unique<Impl>()) {
  impl_->keeper = customKeeper();
  if (!impl_->keeper) impl_->keeper = std::make_shared<JsonFileStore>(storePath());
}

UserDefault::~UserDefault() = default;

UserDefault* UserDefault::getInstance() {
  if (!instance()) instance().reset(new UserDefault());
  return instance().get();
}

void UserDefault::setStorePath(const std::string& file) {
  storePath() = file;
  customKeeper().reset();
  instance().reset();
}
void UserDefault::setBackend(std::shared_ptr<StoreBackend> keeper) {
  customKeeper() = std::move(keeper);
  instance().reset();
}
const std::string& UserDefault::getStorePath() {
  return storePath();
}
void UserDefault::reset() {
  instance().reset();
}

bool UserDefault::getBoolForKey(const std::string& key, bool def) const {
  auto v = impl_->keeper->read(key);
  const bool* b = v ? std::get_if<bool>(&*v) : nullptr;
  return b ? *b : def;
}
int UserDefault::getIntegerForKey(const std::string& key, int def) const {
  auto v = impl_->keeper->read(key);
  if (!v) return def;
  if (const long long* i = std::get_if<long long>(&*v)) return static_cast<int>(*i);
  if (const double* d = std::get_if<double>(&*v)) return static_cast<int>(*d);
  return def;
}
float UserDefault::getFloatForKey(const std::string& key, float def) const {
  return static_cast<float>(getDoubleForKey(key, def));
}
double UserDefault::getDoubleForKey(const std::string& key, double def) const {
  auto v = impl_->keeper->read(key);
  if (!v) return def;
  if (const double* d = std::get_if<double>(&*v)) return *d;
  if (const long long* i = std::get_if<long long>(&*v)) return static_cast<double>(*i);
  return def;
}
std::string UserDefault::getStringForKey(const std::string& key, const std::string& def) const {
  auto v = impl_->keeper->read(key);
  const std::string* s = v ? std::get_if<std::string>(&*v) : nullptr;
  return s ? *s : def;
}
void UserDefault::setBoolForKey(const std::string& key, bool v) {
  impl_->keeper->write(key, v);
}
void UserDefault::setIntegerForKey(const std::string& key, int v) {
  impl_->keeper->write(key, static_cast<long long>(v));
}
void UserDefault::setFloatForKey(const std::string& key, float v) {
  impl_->keeper->write(key, static_cast<double>(v));
}
void UserDefault::setDoubleForKey(const std::string& key, double v) {
  impl_->keeper->write(key, v);
}
void UserDefault::setStringForKey(const std::string& key, const std::string& v) {
  impl_->keeper->write(key, v);
}
void UserDefault::deleteValueForKey(const std::string& key) {
  impl_->keeper->erase(key);
}
bool UserDefault::hasKey(const std::string& key) const {
  return impl_->keeper->read(key).has_value();
}

bool UserDefault::flush() {
  return impl_->keeper->flush();
}

bool JsonFileStore::flush() {
  if (!changed_) return true;
  std::string why;
  if (writeFileAtomically(path_, data_.dump(1), &why)) {
    writeFailed_ = false;
    changed_ = false;
    return true;
  }
  // One line per run: a store that cannot be written (a read-only home, a full disk) would
  // otherwise repeat it at every flush while the game goes on without saving.
  if (!writeFailed_)
    log("store: cannot write %s (%s); the game goes on without saving", path_.c_str(), why.c_str());
  writeFailed_ = true;
  return false;
}

}  // namespace engine
