// Writing whole files so that a crash, a full disk or a second writer leaves either the old file
// or the new one, never half of one: each write has a temporary file of its own beside the
// target (created exclusively), which is renamed over the target once it is complete. A target
// that is a symlink is followed (the file it names is replaced, in its own folder); one that is
// anything but a regular file (a FIFO, a device, a folder) is refused and never opened.
// Also: keeping a broken file aside under a name of its own.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct WriteOptions {
  // The file synced before the rename and its folder after it: it survives a power cut.
  bool durable = true;
  // A missing folder is made (with the umask's permissions).
  bool makeFolder = true;
};

// false with *why saying what failed (the folder, the temporary file, the write or the rename);
// the target is then as it was.
bool writeFileAtomically(const std::string& path, std::string_view text, std::string* why,
                         WriteOptions options = {});

// A file written piece by piece (a recording) and put in place whole by commit().
class PendingFile {
 public:
  // nullptr with *why when the target is refused or no temporary file can be made beside it.
  static std::unique_ptr<PendingFile> create(const std::string& path, std::string* why,
                                             WriteOptions options = {});
  ~PendingFile();  // an uncommitted file's temporary is removed
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  // false once a write has failed (the first failure is what commit() reports).
  bool write(std::string_view bytes);
  // Puts the file in place. false with *why: the temporary is removed and the target left as
  // it was.
  bool commit(std::string* why);
  const std::string& target() const { return target_; }

 private:
  PendingFile() = default;
  std::string target_, temporary_;
  int fd_ = -1;
  WriteOptions options_;
  std::string failure_;
};

// The advisory lock a writer holds while it reads a shared file, changes it and replaces it
// (the store, the desktop settings), so that two games on one file take turns: a lock file
// beside it (path + ".lock"), never removed, since removing it would let a third game lock a
// file the others no longer see. Where no lock file can be made the file cannot be replaced
// either, and the write goes on to say why. Released when it goes.
class FileLock {
 public:
  FileLock() = default;
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  // false with *why when another writer has held it past all patience (a few seconds: a
  // write takes milliseconds, so that writer is stuck).
  bool take(const std::string& path, std::string* why);

 private:
  int fd_ = -1;
};

// The file a chain of symlinks ends at (it need not exist yet); "" for a loop.
std::string followSymlinks(const std::string& path);
// Why `path` cannot be written as an output: "" when it can (nothing there yet, or a regular
// file, symlinks followed), else "not a regular file" or "a loop of symlinks".
std::string outputRefusal(const std::string& path);
// Removes the temporary files of writes to `path` that never finished (their writer was
// killed). Only safe while no one else writes `path`: the store calls it under its lock.
void removeLeftoverTemporaries(const std::string& path);

// Renames the file at `path` to a name of its own, path + ".broken-YYYYmmdd-HHMMSS" (with
// "-1", "-2" ... when that is taken), so that no earlier copy is ever replaced. The name, or ""
// with *why.
std::string keepAside(const std::string& path, std::string* why);

}  // namespace engine
