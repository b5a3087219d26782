// File look-up through the search paths, default root last, then the file source; "not found"
// once per name.
#include "engine/io/file_utils.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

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
}  // namespace

FileUtils* FileUtils::getInstance() {
  if (!instance()) instance() = std::make_unique<FileUtils>();
  return instance().get();
}

void FileUtils::reset() {
  instance().reset();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
  auto all = paths_;
  if (!defaultRoot_.empty()) all.push_back(defaultRoot_);
  return all;
}

std::string FileUtils::lookup(const std::string& name) const {
  if (name.empty()) return {};
  if (name.front() == '/') return isRegularFile(name) ? name : std::string();
  for (const auto& dir : getSearchPaths()) {
    std::string p = dir.empty() ? name : (dir.back() == '/' ? dir + name : dir + "/" + name);
    if (isRegularFile(p)) return p;
  }
  return {};
}

std::string FileUtils::fullPathForFilename(const std::string& name) {
  std::string p = lookup(name);
  if (p.empty() && std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
    reported_.push_back(name);
    log("files: \"%s\" not found", name.c_str());
  }
  return p;
}

bool FileUtils::isFileExist(const std::string& name) const {
  return !lookup(name).empty();
}

std::optional<std::string> FileUtils::readText(const std::string& name) {
  auto bytes = readBytes(name);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<uint8_t>> FileUtils::readBytes(const std::string& name) {
  if (auto fromSource = readFromSource(name)) return fromSource;
  std::string p = fullPathForFilename(name);
  if (p.empty()) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  if (!in) {
    log("files: \"%s\" cannot be read", p.c_str());
    return std::nullopt;
  }
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The source stands behind every folder: a file a folder holds is always read from there. A
// path from the root names a file of this machine, never one of the source.
std::optional<std::vector<uint8_t>> FileUtils::readFromSource(const std::string& name) const {
  if (!source_ || name.empty() || name.front() == '/' || !lookup(name).empty()) return std::nullopt;
  return source_(name);
}

}  // namespace engine
