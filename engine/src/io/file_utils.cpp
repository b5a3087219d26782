// File look-up through the search paths, default root last, then the file source; "not found"
// once per name. Every file the game reads is read here, within the bound of its kind.
#include "engine/io/file_utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
std::unique_ptr<FileUtils>& instance() {
  static std::unique_ptr<FileUtils> f;
  return f;
}
bool isRegularFile(const std::string& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

FileRead fault(ReadFault f, std::string why) {
  FileRead r;
  r.fault = f;
  r.why = std::move(why);
  return r;
}

FileRead tooLarge(const FileKind& kind) {
  return fault(ReadFault::TooLarge,
               "larger than " + byteCount(kind.maxBytes) + ", more than " + kind.what + " may be");
}
}  // namespace

std::string byteCount(size_t bytes) {
  if (bytes >= (size_t{1} << 20) && bytes % (size_t{1} << 20) == 0)
    return std::to_string(bytes >> 20) + " MB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KB";
  return std::to_string(bytes) + " bytes";
}

std::string fileRefusal(const std::string& path, const FileKind& kind) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::string("cannot be read: ") + std::strerror(errno);
  if (!S_ISREG(st.st_mode)) return "not a regular file";
  if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > kind.maxBytes)
    return tooLarge(kind).why;
  return {};
}

FileRead readFileBounded(const std::string& path, const FileKind& kind) {
  struct stat st;
  // A FIFO opened for reading would wait for a writer: it is never opened at all.
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    return fault(ReadFault::NotAFile, "not a regular file");
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return fault(ReadFault::Absent, "not found");
    return fault(ReadFault::Unreadable, std::string("cannot be read: ") + std::strerror(errno));
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    return fault(ReadFault::NotAFile, "not a regular file");
  if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > kind.maxBytes) return tooLarge(kind);
  std::string text;
  text.reserve(static_cast<size_t>(st.st_size));
  char chunk[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0)
      return fault(ReadFault::Unreadable, std::string("cannot be read: ") + std::strerror(errno));
    if (n == 0) break;
    // A file that grew while it was read is still held to the bound.
    if (text.size() + static_cast<size_t>(n) > kind.maxBytes) return tooLarge(kind);
    text.append(chunk, static_cast<size_t>(n));
  }
  FileRead r;
  r.bytes = std::move(text);
  return r;
}

FileUtils* FileUtils::getInstance() {
  if (!instance()) instance() = std::make_unique<FileUtils>();
  return instance().get();
}

void FileUtils::reset() {
  instance().reset();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
  auto all = paths_;
  // Added last, so a file in a search path wins over one of the same name in the default root.
  if (!defaultRoot_.empty()) all.push_back(defaultRoot_);
  return all;
}

std::string FileUtils::lookup(const std::string& name) const {
  if (name.empty()) return {};
  // An absolute path is checked as it stands and never tried against the search paths.
  if (name.front() == '/') return isRegularFile(name) ? name : std::string();
  for (const auto& dir : getSearchPaths()) {
    // "res" and "res/" both turn "a.png" into "res/a.png". An empty entry leaves the name relative
    // to the working directory.
    std::string p = dir.empty() ? name : (dir.back() == '/' ? dir + name : dir + "/" + name);
    if (isRegularFile(p)) return p;
  }
  return {};
}

std::string FileUtils::fullPathForFilename(const std::string& name) {
  std::string p = lookup(name);
  // Only the message is held back for a name already reported. The look-up runs every time, so a
  // file that turns up later is found.
  if (p.empty() && std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
    reported_.push_back(name);
    log("files: \"%s\" not found", name.c_str());
  }
  return p;
}

bool FileUtils::isFileExist(const std::string& name) const {
  // Uses lookup rather than fullPathForFilename, so asking about an absent file neither logs it
  // nor marks it as reported.
  return !lookup(name).empty();
}

std::optional<std::string> FileUtils::readText(const std::string& name, const FileKind& kind,
                                               std::string* why) {
  // A name no folder holds may come from the file source, held to the same bound.
  if (auto fromSource = readFromSource(name)) {
    if (fromSource->size() > kind.maxBytes) {
      if (why) *why = tooLarge(kind).why;
      return std::nullopt;
    }
    std::string text(fromSource->size(), '\0');
    if (!text.empty()) std::memcpy(text.data(), fromSource->data(), text.size());
    return text;
  }
  std::string p = fullPathForFilename(name);
  if (p.empty()) {
    if (why) why->clear();
    return std::nullopt;
  }
  FileRead r = readFileBounded(p, kind);
  if (!r.bytes && why) *why = r.why;
  return std::move(r.bytes);
}

std::optional<std::vector<uint8_t>> FileUtils::readBytes(const std::string& name,
                                                         const FileKind& kind, std::string* why) {
  auto text = readText(name, kind, why);
  if (!text) return std::nullopt;
  // Copied as bytes: a char of 0x80 and up is no negative number turned into a byte here.
  std::vector<uint8_t> bytes(text->size());
  if (!bytes.empty()) std::memcpy(bytes.data(), text->data(), bytes.size());
  return bytes;
}

// The source stands behind every folder: a file a folder holds is always read from there. A
// path from the root names a file of this machine, never one of the source.
std::optional<std::vector<uint8_t>> FileUtils::readFromSource(const std::string& name) const {
  if (!source_ || name.empty() || name.front() == '/' || !lookup(name).empty()) return std::nullopt;
  return source_(name);
}

}  // namespace engine
