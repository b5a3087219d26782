// File look-up and reading: an ordered list of search paths with the default resource root
// always last, behind them, where the app installs one, a file source that gives a name's bytes
// (a phone's package), and the one bounded read every file of the game goes through. A name
// found nowhere is logged once, and the caller falls back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What a file holds decides how large it may be: a read past its kind's bound is refused
// before a byte is read, so a hostile or sparse file never costs its size in memory.
struct FileKind {
  const char* what;  // "a picture", for the line that refuses one
  size_t maxBytes;
};

// Far beyond any file of the pack, well within what the game can hold.
inline constexpr FileKind kPictureFile{"a picture", size_t{32} << 20};
inline constexpr FileKind kParticleFile{"a particle definition", size_t{4} << 20};
inline constexpr FileKind kManifestFile{"the pack's manifest", size_t{1} << 20};
inline constexpr FileKind kSoundEffectFile{"a sound effect", size_t{1} << 20};
// Music is streamed, never held whole; the bound keeps a decoder's scan of it short.
inline constexpr FileKind kMusicFile{"music", size_t{64} << 20};
inline constexpr FileKind kAnyFile{"a file the game reads", size_t{64} << 20};

// Why a read gave nothing.
enum class ReadFault { None, Absent, NotAFile, TooLarge, Unreadable };

struct FileRead {
  std::optional<std::string> bytes;  // the whole file; nullopt: see fault and why
  ReadFault fault = ReadFault::None;
  std::string why;  // "larger than 4 MB, more than a particle definition may be"
};

// Reads the whole regular file at `path` (symlinks followed) if it is no larger than its
// kind's bound. A FIFO, a device or a folder is refused without being opened for blocking,
// and a file that grows while it is read is cut at the bound. Never throws.
FileRead readFileBounded(const std::string& path, const FileKind& kind);

// For a file another library opens (a sound): "" when the file at `path` is a regular file
// within its kind's bound, else why not ("not a regular file", "larger than 1 MB, more than a
// sound effect may be"). The same rule as readFileBounded's.
std::string fileRefusal(const std::string& path, const FileKind& kind);

// "1 MB", "16 KB", "512 bytes": a bound as a line says it.
std::string byteCount(size_t bytes);

class FileUtils {
 public:
  static FileUtils* getInstance();
  static void reset();

  void setDefaultResourceRoot(const std::string& dir) { defaultRoot_ = dir; }
  const std::string& getDefaultResourceRoot() const { return defaultRoot_; }
  // Replaces the list; the default root stays behind it.
  void setSearchPaths(const std::vector<std::string>& paths) { paths_ = paths; }
  void addSearchPath(const std::string& path) { paths_.push_back(path); }
  // The list as it is searched, default root last.
  std::vector<std::string> getSearchPaths() const;

  // The first existing file, or "" after the once-per-name "not found" line.
  std::string fullPathForFilename(const std::string& name);
  bool isFileExist(const std::string& name) const;
  // The file `name` (a full path or a name on the search paths), read within its kind's bound.
  // nullopt with *why when it cannot be (a name found nowhere has had its line already; *why
  // is empty then).
  std::optional<std::string> readText(const std::string& name, const FileKind& kind,
                                      std::string* why = nullptr);
  std::optional<std::vector<uint8_t>> readBytes(const std::string& name, const FileKind& kind,
                                                std::string* why = nullptr);

  // Asked for a name that no search folder holds, on the thread that reads; nullopt when it
  // has no such file either. An empty function removes it.
  using FileSource = std::function<std::optional<std::vector<uint8_t>>(const std::string& name)>;
  void setFileSource(FileSource source) { source_ = std::move(source); }
  bool hasFileSource() const { return static_cast<bool>(source_); }
  // The source's bytes for a name no search folder holds; nullopt (and no log line) otherwise.
  std::optional<std::vector<uint8_t>> readFromSource(const std::string& name) const;

 private:
  std::string lookup(const std::string& name) const;
  FileSource source_;
  std::vector<std::string> paths_;
  std::string defaultRoot_;
  std::vector<std::string> reported_;
};

}  // namespace engine
