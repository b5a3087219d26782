// The atomic whole-file write the store, the desktop settings and the saved shader programs use.
#include "engine/io/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace engine {
namespace {

bool fail(std::string* why, const std::string& what) {
  // Reads errno, so it must be called right after the failing call, before anything else can
  // change it.
  if (why) *why = what + ": " + std::strerror(errno);
  return false;
}

bool writeAll(int fd, const std::string& text) {
  size_t off = 0;
  while (off < text.size()) {
    // A write may take fewer bytes than asked: if 4 of 10 go out, the next round sends the
    // remaining 6. An interrupted call is simply retried.
    ssize_t n = ::write(fd, text.data() + off, text.size() - off);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    off += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& text, std::string* why) {
  fs::path folder = fs::path(path).parent_path();
  std::error_code ec;
  // The folder gets the usual permissions (the umask's), like any folder the user makes.
  if (!folder.empty() && !fs::is_directory(folder, ec)) {
    fs::create_directories(folder, ec);
    if (ec) {
      if (why) *why = "cannot make the folder " + folder.string() + ": " + ec.message();
      return false;
    }
  }
  // The temporary file sits in the target's folder because rename cannot cross file systems. A
  // leftover one is truncated on opening.
  std::string tmp = path + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(why, "cannot create " + tmp);
  // The data is synced before the rename, so the final name does not come to refer to contents
  // that have not reached the disk.
  if (!writeAll(fd, text) || ::fsync(fd) != 0) {
    // The reason is recorded before the clean-up calls, which may change errno.
    fail(why, "cannot write " + tmp);
    ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  }
  ::close(fd);
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    fail(why, "cannot replace " + path);
    ::unlink(tmp.c_str());
    return false;
  }
  // Syncing the folder makes the rename itself last through a crash. The file is already replaced
  // by now, so trouble here does not turn the result into a failure.
  int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace engine
