// The key-value store: a JSON object on disk, written atomically; a broken file is kept aside.
// Only a regular file (or a symlink to one) is read or written; reading never throws.
#include "engine/io/store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace engine {

struct UserDefault::Impl {
  std::string path;      // the file itself, symlinks followed: the temporary file goes beside it
  bool refused = false;  // something other than a regular file is there: never written
  json data = json::object();
};

namespace {
constexpr int kMaxSymlinkHops = 40;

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

bool validUtf8(const std::string& s) {
  try {
    (void)json(s).dump();
    return true;
  } catch (const json::exception&) {
    return false;
  }
}

// Text fit for a log line whatever bytes it holds.
std::string printable(const std::string& s) {
  return json(s).dump(-1, ' ', false, json::error_handler_t::replace);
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

// The file a chain of symlinks ends at (which need not exist yet); empty for a loop.
std::string followLinks(std::string path) {
  for (int hop = 0; hop < kMaxSymlinkHops; ++hop) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::error_code ec;
    fs::path target = fs::read_symlink(path, ec);
    if (ec) return path;
    path =
        target.is_absolute() ? target.string() : (fs::path(path).parent_path() / target).string();
  }
  return {};
}

enum class ReadResult { Absent, Read, Broken, NotAFile };

// Reads the whole file into *text; never blocks on a FIFO that appeared after the check.
ReadResult readRegularFile(const std::string& path, std::string* text, std::string* why) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return ReadResult::Absent;
    *why = std::strerror(errno);
    return errno == EISDIR ? ReadResult::NotAFile : ReadResult::Broken;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return ReadResult::NotAFile;
  }
  if (st.st_size > static_cast<off_t>(UserDefault::kMaxFileBytes)) {
    ::close(fd);
    *why = "larger than " + std::to_string(UserDefault::kMaxFileBytes >> 20) + " MB";
    return ReadResult::Broken;
  }
  text->resize(static_cast<size_t>(st.st_size));
  size_t off = 0;
  while (off < text->size()) {
    ssize_t n = ::read(fd, text->data() + off, text->size() - off);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *why = std::string("read error: ") + std::strerror(errno);
      ::close(fd);
      return ReadResult::Broken;
    }
    if (n == 0) break;  // shrank while being read: parse what is there
    off += static_cast<size_t>(n);
  }
  text->resize(off);
  ::close(fd);
  return ReadResult::Read;
}

template <class T>
T clampTo(double d) {
  if (std::isnan(d)) return T{};
  if (d <= static_cast<double>(std::numeric_limits<T>::lowest()))
    return std::numeric_limits<T>::lowest();
  if (d >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(d);
}
}  // namespace

UserDefault::UserDefault() : impl_(std::make_unique<Impl>()) {
  impl_->path = followLinks(storePath());
  if (impl_->path.empty()) {
    log("store: %s is a loop of symlinks; the store is not read or written", storePath().c_str());
    impl_->refused = true;
    return;
  }
  struct stat st;
  if (::stat(impl_->path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    log("store: %s is not a regular file; the store is not read or written", impl_->path.c_str());
    impl_->refused = true;
    return;
  }
  std::string text, why;
  switch (readRegularFile(impl_->path, &text, &why)) {
    case ReadResult::Absent:
      return;
    case ReadResult::NotAFile:
      log("store: %s is not a regular file; the store is not read or written", impl_->path.c_str());
      impl_->refused = true;
      return;
    case ReadResult::Broken:
      moveAside(impl_->path, why);
      return;
    case ReadResult::Read:
      break;
  }
  json j = json::parse(text, nullptr, false);
  why = "not valid JSON";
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
  if (it->is_number_unsigned())
    return static_cast<int>(std::min<uint64_t>(it->get<uint64_t>(), INT_MAX));
  if (it->is_number_integer())
    return static_cast<int>(std::clamp<int64_t>(it->get<int64_t>(), INT_MIN, INT_MAX));
  return clampTo<int>(it->get<double>());
}
float UserDefault::getFloatForKey(const std::string& key, float def) const {
  return clampTo<float>(getDoubleForKey(key, def));
}
double UserDefault::getDoubleForKey(const std::string& key, double def) const {
  auto it = impl_->data.find(key);
  return it != impl_->data.end() && it->is_number() ? it->get<double>() : def;
}
std::string UserDefault::getStringForKey(const std::string& key, const std::string& def) const {
  auto it = impl_->data.find(key);
  return it != impl_->data.end() && it->is_string() ? it->get<std::string>() : def;
}

// A value the file could not hold faithfully is refused here, so flush never meets it.
bool UserDefault::acceptable(const std::string& key, const std::string* text, double number) {
  if (!validUtf8(key)) {
    log("store: the key %s is not UTF-8; not stored", printable(key).c_str());
    return false;
  }
  if (text && !validUtf8(*text)) {
    log("store: the value for \"%s\" is not UTF-8; not stored", key.c_str());
    return false;
  }
  if (!std::isfinite(number)) {
    log("store: the value for \"%s\" is not a finite number; not stored", key.c_str());
    return false;
  }
  return true;
}

void UserDefault::setBoolForKey(const std::string& key, bool v) {
  if (acceptable(key)) impl_->data[key] = v;
}
void UserDefault::setIntegerForKey(const std::string& key, int v) {
  if (acceptable(key)) impl_->data[key] = v;
}
void UserDefault::setFloatForKey(const std::string& key, float v) {
  if (acceptable(key, nullptr, v)) impl_->data[key] = static_cast<double>(v);
}
void UserDefault::setDoubleForKey(const std::string& key, double v) {
  if (acceptable(key, nullptr, v)) impl_->data[key] = v;
}
void UserDefault::setStringForKey(const std::string& key, const std::string& v) {
  if (acceptable(key, &v)) impl_->data[key] = v;
}
void UserDefault::deleteValueForKey(const std::string& key) {
  impl_->data.erase(key);
}
bool UserDefault::hasKey(const std::string& key) const {
  return impl_->data.contains(key);
}

bool UserDefault::flush() {
  if (impl_->refused) return false;  // said so once when opened
  const std::string& path = impl_->path;
  std::string tmp = path + ".tmp";
  std::string text;
  try {
    text = impl_->data.dump(1);
  } catch (const json::exception& e) {
    log("store: cannot write %s: %s", path.c_str(), e.what());
    return false;
  }
  if (text.size() > kMaxFileBytes) {
    log("store: not writing %s: %zu bytes is over the %zu MB limit", path.c_str(), text.size(),
        kMaxFileBytes >> 20);
    return false;
  }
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
