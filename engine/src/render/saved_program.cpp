// The saved program's file: a title line, then the key's length and the key, the binary
// format and the binary's length (each a 32-bit little-endian number), then the binary.
#include "render/saved_program.h"

#include <cstring>

#include "engine/io/atomic_file.h"
#include "engine/io/file_utils.h"

namespace engine::gl {
namespace {

// Stores a linked program as one flat file and reads it back; both directions follow the same
// field order, so a change to one needs the same change to the other. The reader moves a single
// cursor through the text and checks each length against what is left before using it. A failed
// check gives no program and a reason, while a missing file or another key gives no program and no
// reason.
constexpr const char kTitle[] = "pretend-surgery GL program 1\n";
// Far more than any driver's binary of two small shaders.
constexpr FileKind kSavedProgramFile{"a saved shader program", size_t{16} << 20};

// Shifting makes the byte order independent of the machine: 0x01020304 goes out as 04 03 02 01.
void putNumber(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

bool takeNumber(const std::string& in, size_t& at, uint32_t& v) {
  // Needs at <= in.size(), or the unsigned subtraction wraps; the reader's title test, made first,
  // ensures it. On failure the cursor stays put.
  if (in.size() - at < 4) return false;
  v = 0;
  for (int i = 0; i < 4; ++i)
    v |= static_cast<uint32_t>(static_cast<uint8_t>(in[at + i])) << (8 * i);
  at += 4;
  return true;
}

}  // namespace

std::optional<SavedProgram> readSavedProgram(const std::string& file, const std::string& key,
                                             std::string* damage) {
  damage->clear();
  FileRead read = readFileBounded(file, kSavedProgramFile);
  if (read.fault == ReadFault::Absent) return std::nullopt;
  if (!read.bytes) {
    *damage = read.fault == ReadFault::TooLarge ? "too large" : "cannot be read";
    return std::nullopt;
  }
  const std::string& text = *read.bytes;
  const size_t titleLength = sizeof kTitle - 1;
  size_t at = titleLength;
  uint32_t keyLength = 0, format = 0, length = 0;
  if (text.compare(0, titleLength, kTitle) != 0 || !takeNumber(text, at, keyLength) ||
      text.size() - at < keyLength) {
    *damage = "not a saved program";
    return std::nullopt;
  }
  // A stored key of another length also compares unequal, and damage stays empty.
  if (text.compare(at, keyLength, key) != 0) return std::nullopt;  // another driver's or sources'
  at += keyLength;
  if (!takeNumber(text, at, format) || !takeNumber(text, at, length) ||
      text.size() - at != length || length == 0) {
    *damage = "cut short or overlong";
    return std::nullopt;
  }
  SavedProgram p;
  p.format = format;
  p.bytes.resize(length);
  std::memcpy(p.bytes.data(), text.data() + at, length);
  return p;
}

bool writeSavedProgram(const std::string& file, const std::string& key, const SavedProgram& p,
                       std::string* why) {
  std::string out = kTitle;
  putNumber(out, static_cast<uint32_t>(key.size()));
  out += key;
  putNumber(out, p.format);
  putNumber(out, static_cast<uint32_t>(p.bytes.size()));
  out.append(reinterpret_cast<const char*>(p.bytes.data()), p.bytes.size());
  return writeFileAtomically(file, out, why);
}

}  // namespace engine::gl
