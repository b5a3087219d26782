// The key-value store: a JSON object on disk, written atomically; a broken file is kept aside.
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

struct UserDefault::Impl {
  std::string path;
  bool writeFailed = false;  // said so once; later failures stay quiet
  json data = json::object();
};

namespace {
std::unique_ptr<UserDefault>& instance() {
  static std::unique_ptr<UserDefault> u;
  return u;
}
std::string& storePath() {
  static std::string p = "UserDefault.json";
  return p;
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

UserDefault::UserDefault() : impl_(std::make_unique<Impl>()) {
  impl_->path = storePath();
  std::error_code ec;
  if (!fs::exists(impl_->path, ec)) return;
  std::ifstream in(impl_->path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  if (!in.good() && !in.eof()) {
    moveAside(impl_->path, "read error");
    return;
  }
  json j = json::parse(text, nullptr, false);
  std::string why = "not valid JSON";
  if (j.is_discarded() || !wellTyped(j, &why)) {
    moveAside(impl_->path, why);
    return;
  }
  impl_->data = std::move(j);
}

UserDefault::~UserDefault() = default;

UserDefault* UserDefault::getInstance() {
  if (!instance()) instance().reset(new UserDefault());
  return instance().get();
}

void UserDefault::setStorePath(const std::string& file) {
  storePath() = file;
  instance().reset();
}
const std::string& UserDefault::getStorePath() {
  return storePath();
}
void UserDefault::reset() {
  instance().reset();
}

bool UserDefault::getBoolForKey(const std::string& key, bool def) const {
  auto it = impl_->data.find(key);
  return it != impl_->data.end() && it->is_boolean() ? it->get<bool>() : def;
}
int UserDefault::getIntegerForKey(const std::string& key, int def) const {
  auto it = impl_->data.find(key);
  if (it == impl_->data.end() || !it->is_number()) return def;
  if (it->is_number_float()) return static_cast<int>(it->get<double>());
  return static_cast<int>(it->get<long long>());
}
float UserDefault::getFloatForKey(const std::string& key, float def) const {
  return static_cast<float>(getDoubleForKey(key, def));
}
double UserDefault::getDoubleForKey(const std::string& key, double def) const {
  auto it = impl_->data.find(key);
  return it != impl_->data.end() && it->is_number() ? it->get<double>() : def;
}
std::string UserDefault::getStringForKey(const std::string& key, const std::string& def) const {
  auto it = impl_->data.find(key);
  return it != impl_->data.end() && it->is_string() ? it->get<std::string>() : def;
}
void UserDefault::setBoolForKey(const std::string& key, bool v) {
  impl_->data[key] = v;
}
void UserDefault::setIntegerForKey(const std::string& key, int v) {
  impl_->data[key] = v;
}
void UserDefault::setFloatForKey(const std::string& key, float v) {
  impl_->data[key] = static_cast<double>(v);
}
void UserDefault::setDoubleForKey(const std::string& key, double v) {
  impl_->data[key] = v;
}
void UserDefault::setStringForKey(const std::string& key, const std::string& v) {
  impl_->data[key] = v;
}
void UserDefault::deleteValueForKey(const std::string& key) {
  impl_->data.erase(key);
}
bool UserDefault::hasKey(const std::string& key) const {
  return impl_->data.contains(key);
}

bool UserDefault::flush() {
  std::string why;
  if (writeFileAtomically(impl_->path, impl_->data.dump(1), &why)) {
    impl_->writeFailed = false;
    return true;
  }
  // One line per run: a store that cannot be written (a read-only home, a full disk) would
  // otherwise repeat it at every flush while the game goes on without saving.
  if (!impl_->writeFailed)
    log("store: cannot write %s (%s); the game goes on without saving", impl_->path.c_str(),
        why.c_str());
  impl_->writeFailed = true;
  return false;
}

}  // namespace engine
