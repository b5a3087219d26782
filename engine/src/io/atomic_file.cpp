// Whole-file writes through a temporary file of their own, for the store, the desktop settings,
// the saved shader programs and the runner's outputs (screenshots, recordings).
#include "engine/io/atomic_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace engine {
namespace {
constexpr int kMaxSymlinkHops = 40;
constexpr const char* kTemporaryMark = ".tmp-";
constexpr auto kLockPatience = std::chrono::seconds(5);

std::string failure(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

std::string folderOf(const std::string& path) {
  std::string folder = fs::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

void syncFolder(const std::string& folder) {
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

bool makeFolder(const std::string& folder, std::string* why) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  // The folder gets the usual permissions (the umask's), like any folder the user makes.
  fs::create_directories(folder, ec);
  if (!ec) return true;
  *why = "cannot make the folder " + folder + ": " + ec.message();
  return false;
}

// The mode a new file gets from open(..., 0644): mkstemp's own 0600 would hide it from others.
mode_t newFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  // The umask speaks for the others; what we write stays ours to read again (a browser page's
  // file system starts with a umask of 0777).
  return (0644 & ~mask) | S_IRUSR | S_IWUSR;
}

bool writeAll(int fd, std::string_view text, std::string* why) {
  size_t off = 0;
  while (off < text.size()) {
    ssize_t n = ::write(fd, text.data() + off, text.size() - off);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      *why = failure("cannot write");
      return false;
    }
    off += static_cast<size_t>(n);
  }
  return true;
}

// Renames without ever replacing what is at `to`; false with errno EEXIST when something is.
bool renameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
#endif
  // A file system without the flag: a hard link cannot replace anything either.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}
}  // namespace

std::string followSymlinks(const std::string& start) {
  std::string path = start;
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

std::string outputRefusal(const std::string& path) {
  std::string real = followSymlinks(path);
  if (real.empty()) return "a loop of symlinks";
  struct stat st;
  if (::stat(real.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return "not a regular file";
  return {};
}

std::unique_ptr<PendingFile> PendingFile::create(const std::string& path, std::string* why,
                                                 WriteOptions options) {
  if (std::string refused = outputRefusal(path); !refused.empty()) {
    *why = refused;
    return nullptr;
  }
  std::string target = followSymlinks(path);
  std::string folder = folderOf(target);
  if (options.makeFolder && !makeFolder(folder, why)) return nullptr;
  std::string name = target + kTemporaryMark + "XXXXXX";
  std::vector<char> tmpl(name.begin(), name.end());
  tmpl.push_back('\0');
  int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
  if (fd < 0) {
    *why = failure("cannot create a temporary file beside " + target);
    return nullptr;
  }
  // A file replaced keeps its permissions; a new one gets the usual ones.
  struct stat st;
  ::fchmod(fd, ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : newFileMode());
  std::unique_ptr<PendingFile> f(new PendingFile());
  f->target_ = std::move(target);
  f->temporary_ = tmpl.data();
  f->fd_ = fd;
  f->options_ = options;
  return f;
}

PendingFile::~PendingFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

bool PendingFile::write(std::string_view bytes) {
  if (!failure_.empty() || fd_ < 0) return false;
  return writeAll(fd_, bytes, &failure_);
}

bool PendingFile::commit(std::string* why) {
  auto fail = [&](const std::string& what) {
    *why = what;
    ::unlink(temporary_.c_str());
    temporary_.clear();
    return false;
  };
  if (fd_ < 0) return fail("already put in place");
  if (failure_.empty() && options_.durable && ::fsync(fd_) != 0) failure_ = failure("cannot sync");
  if (::close(fd_) != 0 && failure_.empty()) failure_ = failure("cannot write");
  fd_ = -1;
  if (!failure_.empty()) return fail(failure_);
  // Something else may have been put there while the file was written.
  if (std::string refused = outputRefusal(target_); !refused.empty()) return fail(refused);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0)
    return fail(failure("cannot replace " + target_));
  temporary_.clear();
  if (options_.durable) syncFolder(folderOf(target_));
  return true;
}

bool writeFileAtomically(const std::string& path, std::string_view text, std::string* why,
                         WriteOptions options) {
  std::string ignored;
  if (!why) why = &ignored;
  auto file = PendingFile::create(path, why, options);
  if (!file) return false;
  file->write(text);
  return file->commit(why);
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // and with it the lock
}

bool FileLock::take(const std::string& path, std::string* why) {
  std::string file = followSymlinks(path);
  if (file.empty()) return true;  // the write says what is wrong
  file += ".lock";
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  struct stat st;
  if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
    ::close(fd_);
    fd_ = -1;
  }
  if (fd_ < 0) return true;
  auto until = std::chrono::steady_clock::now() + kLockPatience;
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) return true;  // no locks here: go on alone
    if (std::chrono::steady_clock::now() >= until) {
      *why = "another game has held " + file + " for more than " +
             std::to_string(kLockPatience.count()) + " s";
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

void removeLeftoverTemporaries(const std::string& path) {
  std::string target = followSymlinks(path);
  if (target.empty()) return;
  std::string prefix = fs::path(target).filename().string() + kTemporaryMark;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folderOf(target), ec)) {
    std::string name = e.path().filename().string();
    if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0)
      fs::remove(e.path(), ec);
  }
}

std::string keepAside(const std::string& path, std::string* why) {
  char stamp[32];
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string base = path + ".broken-" + stamp;
  for (int i = 0; i < 1000; ++i) {
    std::string aside = i == 0 ? base : base + "-" + std::to_string(i);
    if (renameNoReplace(path, aside)) return aside;
    if (errno != EEXIST) {
      *why = std::strerror(errno);
      return {};
    }
  }
  *why = "every name for a copy is taken";
  return {};
}

}  // namespace engine
