// The key-value store: typed reads and writes over its keeper; the default keeper, a JSON
// object on disk, written atomically; a broken file is kept aside. Only a regular file (or a
// symlink to one) is read or written, and reading never throws.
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

#include "engine/io/atomic_file.h"
#include "engine/io/store_object.h"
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

constexpr int kMaxSymlinkHops = 40;

// The file a chain of symlinks ends at (which need not exist yet); empty for a loop. Writing
// there, beside the target, keeps the link and replaces the file it names.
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
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return ReadResult::NotAFile;
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return ReadResult::Absent;
    *why = std::strerror(errno);
    return ReadResult::Broken;
  }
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

template <class T>
T clampTo(double d) {
  if (std::isnan(d)) return T{};
  if (d <= static_cast<double>(std::numeric_limits<T>::lowest()))
    return std::numeric_limits<T>::lowest();
  if (d >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(d);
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
  void erase(const std::string& key) override { changed_ = data_.erase(key) || changed_; }
  bool flush() override;

 private:
  std::string path_;          // the file itself, symlinks followed
  bool refused_ = false;      // something other than a regular file is there: never written
  bool writeFailed_ = false;  // said so once; later failures stay quiet
  bool changed_ = true;       // data_ differs from the file (or there is no file yet)
  StoreObject data_;
};
}  // namespace

JsonFileStore::JsonFileStore(std::string path) : path_(followLinks(path)) {
  if (path_.empty()) {
    log("store: %s is a loop of symlinks; the store is not read or written", path.c_str());
    refused_ = true;
    return;
  }
  std::string text, why;
  switch (readRegularFile(path_, &text, &why)) {
    case ReadResult::Absent:
      return;
    case ReadResult::NotAFile:
      log("store: %s is not a regular file; the store is not read or written", path_.c_str());
      refused_ = true;
      return;
    case ReadResult::Broken:
      moveAside(path_, why);
      return;
    case ReadResult::Read:
      break;
  }
  std::optional<StoreObject> read = StoreObject::parse(text, &why);
  if (!read) {
    moveAside(path_, why);
    return;
  }
  data_ = std::move(*read);
  changed_ = false;
}

std::optional<StoreValue> JsonFileStore::read(const std::string& key) {
  return data_.read(key);
}

void JsonFileStore::write(const std::string& key, const StoreValue& value) {
  changed_ = data_.write(key, value) || changed_;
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
  if (const long long* i = std::get_if<long long>(&*v))
    return static_cast<int>(std::clamp<long long>(*i, INT_MIN, INT_MAX));
  if (const double* d = std::get_if<double>(&*v)) return clampTo<int>(*d);
  return def;
}
float UserDefault::getFloatForKey(const std::string& key, float def) const {
  return clampTo<float>(getDoubleForKey(key, def));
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
// A value the file could not hold faithfully is refused here, so a flush never meets it.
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
  if (acceptable(key)) impl_->keeper->write(key, v);
}
void UserDefault::setIntegerForKey(const std::string& key, int v) {
  if (acceptable(key)) impl_->keeper->write(key, static_cast<long long>(v));
}
void UserDefault::setFloatForKey(const std::string& key, float v) {
  if (acceptable(key, nullptr, v)) impl_->keeper->write(key, static_cast<double>(v));
}
void UserDefault::setDoubleForKey(const std::string& key, double v) {
  if (acceptable(key, nullptr, v)) impl_->keeper->write(key, v);
}
void UserDefault::setStringForKey(const std::string& key, const std::string& v) {
  if (acceptable(key, &v)) impl_->keeper->write(key, v);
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
  if (refused_) return false;  // said so once when opened
  if (!changed_) return true;
  std::string why;
  std::string text = data_.text(&why).value_or("");
  if (why.empty() && text.size() > UserDefault::kMaxFileBytes) {
    // The next start would move it aside: keep the file that is there instead.
    why = std::to_string(text.size()) + " bytes is over the " +
          std::to_string(UserDefault::kMaxFileBytes >> 20) + " MB limit";
  }
  if (why.empty() && writeFileAtomically(path_, text, &why)) {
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
