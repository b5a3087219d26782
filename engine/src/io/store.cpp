// The key-value store: typed reads and writes over its keeper; the default keeper, a JSON
// object on disk, written atomically under a lock shared with any other game on the same file;
// a broken file is kept aside. Only a regular file (or a symlink to one) is read or written, and
// reading never throws.
#include "engine/io/store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/io/atomic_file.h"
#include "engine/io/file_utils.h"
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

constexpr FileKind kStoreFile{"the store", UserDefault::kMaxFileBytes};

void moveAside(const std::string& path, const std::string& why) {
  std::string failed;
  std::string aside = keepAside(path, &failed);
  if (aside.empty())
    log("store: %s is unreadable (%s) and could not be moved aside (%s); starting empty",
        path.c_str(), why.c_str(), failed.c_str());
  else
    log("store: %s is unreadable (%s); moved aside to %s; starting empty", path.c_str(),
        why.c_str(), aside.c_str());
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
// The JSON file: read whole when the store opens; at a flush after a change, read again, the
// keys this game changed put over what is there now (another game on the same store may have
// written since), and written whole, all under the store's lock. The launch writes the same
// values on every start; they need no trip to the disk.
class JsonFileStore final : public StoreBackend {
 public:
  explicit JsonFileStore(std::string path);
  std::optional<StoreValue> read(const std::string& key) override;
  void write(const std::string& key, const StoreValue& value) override;
  void erase(const std::string& key) override;
  bool flush() override;

 private:
  enum class OnDisk { Absent, Read, Broken, Refused };
  // The file as it is now, in *into; says why a broken one is broken.
  OnDisk readFile(StoreObject* into, std::string* why) const;
  bool write(std::string* why);

  std::string path_;          // the file itself, symlinks followed
  bool refused_ = false;      // something other than a regular file is there: never written
  bool writeFailed_ = false;  // said so once; later failures stay quiet
  bool noFile_ = true;        // there was no good file when last looked: the next flush makes one
  StoreObject data_;
  // What this game wrote (a value) or erased (nullopt) since its last flush.
  std::map<std::string, std::optional<StoreValue>> changes_;
};
}  // namespace

JsonFileStore::JsonFileStore(std::string path) : path_(followSymlinks(path)) {
  if (path_.empty()) {
    log("store: %s is a loop of symlinks; the store is not read or written", path.c_str());
    refused_ = true;
    return;
  }
  std::string why;
  switch (readFile(&data_, &why)) {
    case OnDisk::Absent:
      return;
    case OnDisk::Refused:
      log("store: %s is not a regular file; the store is not read or written", path_.c_str());
      refused_ = true;
      return;
    case OnDisk::Broken:
      moveAside(path_, why);
      return;
    case OnDisk::Read:
      noFile_ = false;
      return;
  }
}

JsonFileStore::OnDisk JsonFileStore::readFile(StoreObject* into, std::string* why) const {
  FileRead r = readFileBounded(path_, kStoreFile);
  switch (r.fault) {
    case ReadFault::Absent:
      return OnDisk::Absent;
    case ReadFault::NotAFile:
      return OnDisk::Refused;
    case ReadFault::None:
      break;
    default:
      *why = r.why;
      return OnDisk::Broken;
  }
  std::optional<StoreObject> parsed = StoreObject::parse(*r.bytes, why);
  if (!parsed) return OnDisk::Broken;
  *into = std::move(*parsed);
  return OnDisk::Read;
}

std::optional<StoreValue> JsonFileStore::read(const std::string& key) {
  return data_.read(key);
}

void JsonFileStore::write(const std::string& key, const StoreValue& value) {
  if (data_.write(key, value) || changes_.count(key)) changes_[key] = value;
}

void JsonFileStore::erase(const std::string& key) {
  if (data_.erase(key) || changes_.count(key)) changes_[key] = std::nullopt;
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
  if (changes_.empty() && !noFile_) return true;
  std::string why;
  if (write(&why)) {
    writeFailed_ = false;
    return true;
  }
  // One line per run: a store that cannot be written (a read-only home, a full disk) would
  // otherwise repeat it at every flush while the game goes on without saving.
  if (!writeFailed_)
    log("store: cannot write %s (%s); the game goes on without saving", path_.c_str(), why.c_str());
  writeFailed_ = true;
  return false;
}

bool JsonFileStore::write(std::string* why) {
  std::error_code ec;
  fs::path folder = fs::path(path_).parent_path();
  if (!folder.empty()) fs::create_directories(folder, ec);  // for the lock; the write says why
  FileLock lock;
  if (!lock.take(path_, why)) return false;
  // A game killed while it wrote left its temporary file; no one else writes now.
  removeLeftoverTemporaries(path_);
  StoreObject now;
  std::string broken;
  bool changed = false;
  switch (readFile(&now, &broken)) {
    case OnDisk::Refused:
      *why = "something other than a regular file is there now";
      return false;
    case OnDisk::Broken:
      moveAside(path_, broken);
      [[fallthrough]];
    case OnDisk::Absent:
      now = data_.copy();
      changed = true;
      break;
    case OnDisk::Read:
      break;
  }
  for (const auto& [key, value] : changes_)
    changed = (value ? now.write(key, *value) : now.erase(key)) || changed;
  if (changed) {
    std::optional<std::string> text = now.text(why);
    if (!text) return false;
    if (text->size() > UserDefault::kMaxFileBytes) {
      // The next start would move it aside: keep the file that is there instead.
      *why = std::to_string(text->size()) + " bytes is over the " +
             byteCount(UserDefault::kMaxFileBytes) + " limit";
      return false;
    }
    if (!writeFileAtomically(path_, *text, why)) return false;
  }
  data_ = std::move(now);  // with the other games' keys
  changes_.clear();
  noFile_ = false;
  return true;
}

}  // namespace engine
