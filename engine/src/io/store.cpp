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

#include "engine/log.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace engine {

struct UserDefault::Impl {
  std::string path;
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
std::unique_ptr<StoreBackend>& backend() {
  static std::unique_ptr<StoreBackend> b;
  return b;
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

bool fsyncPath(const std::string& p, int flags) {
  int fd = ::open(p.c_str(), flags);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}
}  // namespace

UserDefault::UserDefault() : impl_(std::make_unique<Impl>()) {
  if (StoreBackend* b = backend().get()) {
    std::optional<std::string> text = b->load();
    if (!text) return;
    json j = json::parse(*text, nullptr, false);
    std::string why = "not valid JSON";
    if (j.is_discarded() || !wellTyped(j, &why)) {
      b->keepAside(*text);
      log("store: the store in %s is unreadable (%s); kept aside; starting empty",
          b->name().c_str(), why.c_str());
      return;
    }
    impl_->data = std::move(j);
    return;
  }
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
void UserDefault::setBackend(std::unique_ptr<StoreBackend> b) {
  backend() = std::move(b);
  instance().reset();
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
  if (StoreBackend* b = backend().get()) return b->save(impl_->data.dump(1));
  const std::string& path = impl_->path;
  std::string tmp = path + ".tmp";
  std::string text = impl_->data.dump(1);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    log("store: cannot write %s: %s", tmp.c_str(), std::strerror(errno));
    return false;
  }
  size_t off = 0;
  while (off < text.size()) {
    ssize_t n = ::write(fd, text.data() + off, text.size() - off);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      log("store: cannot write %s: %s", tmp.c_str(), std::strerror(errno));
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    off += static_cast<size_t>(n);
  }
  bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!synced || ::rename(tmp.c_str(), path.c_str()) != 0) {
    log("store: cannot replace %s: %s", path.c_str(), std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  std::string dir = fs::path(path).parent_path().string();
  fsyncPath(dir.empty() ? "." : dir, O_RDONLY | O_DIRECTORY);
  return true;
}

}  // namespace engine
