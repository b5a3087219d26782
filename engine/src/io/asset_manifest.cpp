// The pack's manifest, read once per file: a tab-separated table whose first row names its
// columns. Rows it cannot use are skipped (a size no picture may have among them); a manifest
// that is missing or larger than a manifest may be just lists nothing.
#include "engine/io/asset_manifest.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

#include "engine/io/file_utils.h"
#include "engine/io/image_decoder.h"
#include "engine/log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
constexpr const char* kManifestName = "manifest.tsv";

using Sizes = std::map<std::string, PictureSize>;

std::vector<std::string> columns(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string cell; std::getline(in, cell, '\t');) out.push_back(cell);
  return out;
}

// "120x150", each side 1 to the largest picture side, no more pixels than a picture may have.
std::optional<PictureSize> parseSize(const std::string& text) {
  PictureSize s;
  const char* p = text.data();
  const char* end = p + text.size();
  auto side = [&](int* out) {
    auto r = std::from_chars(p, end, *out);
    p = r.ptr;
    return r.ec == std::errc() && *out > 0 && *out <= kMaxImageSide;
  };
  if (!side(&s.width) || p == end || *p++ != 'x' || !side(&s.height) || p != end ||
      static_cast<size_t>(s.width) * static_cast<size_t>(s.height) > kMaxImagePixels)
    return std::nullopt;
  return s;
}

Sizes readManifest(std::istream& in) {
  Sizes sizes;
  std::string line;
  std::getline(in, line);
  std::vector<std::string> head = columns(line);
  size_t name = 0, kind = 1, size = 2;
  for (size_t i = 0; i < head.size(); ++i) {
    if (head[i] == "name") name = i;
    if (head[i] == "kind") kind = i;
    if (head[i] == "size") size = i;
  }
  while (std::getline(in, line)) {
    std::vector<std::string> row = columns(line);
    if (row.size() <= std::max({name, kind, size}) || row[kind] != "picture") continue;
    if (auto s = parseSize(row[size]))
      sizes[row[name]] = *s;
    else
      log("manifest: \"%s\" is listed at %s, a size no picture may have (at most %d a side and "
          "%zu pixels); its row is skipped",
          row[name].c_str(), row[size].c_str(), kMaxImageSide, kMaxImagePixels);
  }
  return sizes;
}

// The manifest for the search paths as they are now: the pack may be mounted after launch.
std::string findManifest() {
  std::error_code ec;
  for (const std::string& dir : FileUtils::getInstance()->getSearchPaths()) {
    if (dir.empty()) continue;
    fs::path folder = fs::path(dir).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();  // "DATA/" names DATA
    for (const fs::path& p : {folder / kManifestName, folder.parent_path() / kManifestName})
      if (fs::is_regular_file(p, ec)) return p.string();
  }
  return {};
}

// The manifest beside the pack's folder, or else the file source's ("" for its path), read
// within a manifest's bound.
Sizes loadManifest(const std::string& path) {
  std::string text;
  if (!path.empty()) {
    FileRead r = readFileBounded(path, kManifestFile);
    if (!r.bytes) {
      log("manifest: %s: %s; it lists nothing", path.c_str(), r.why.c_str());
      return {};
    }
    text = std::move(*r.bytes);
  } else if (auto bytes = FileUtils::getInstance()->readFromSource(kManifestName)) {
    if (bytes->size() > kManifestFile.maxBytes) {
      log("manifest: the package's is larger than %s; it lists nothing",
          byteCount(kManifestFile.maxBytes).c_str());
      return {};
    }
    text.assign(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  }
  std::istringstream in(text);
  return readManifest(in);
}
}  // namespace

std::optional<PictureSize> manifestPictureSize(const std::string& name) {
  static std::map<std::string, Sizes> read;  // by manifest path
  std::string path = findManifest();
  if (path.empty() && !FileUtils::getInstance()->hasFileSource()) return std::nullopt;
  auto it = read.find(path);
  if (it == read.end()) it = read.emplace(path, loadManifest(path)).first;
  auto found = it->second.find(name);
  if (found == it->second.end()) return std::nullopt;
  return found->second;
}

}  // namespace engine
