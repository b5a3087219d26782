// The texture cache; failed names are remembered so each is logged once. Pictures come from
// the search folders, or from the file source behind them. A picture the pack's manifest lists
// must have the size listed (hit tests are measured on it), and all the pictures held together
// stay within one budget.
#include "engine/render/texture_cache.h"

#include <system_error>

#include "engine/io/asset_manifest.h"
#include "engine/io/file_utils.h"
#include "engine/io/image_decoder.h"
#include "engine/log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
std::unique_ptr<TextureCache>& instance() {
  static std::unique_ptr<TextureCache> c;
  return c;
}
constexpr const char* kPlaceholderFile = "Placeholder.png";
// Every picture of the pack at once is about 110 MB.
constexpr size_t kBudgetBytes = size_t{256} << 20;
// Of which placeholders, the size the manifest lists for pictures that could not be had: a
// whole scene's pictures missing is some 20 MB.
constexpr size_t kPlaceholderBudgetBytes = size_t{64} << 20;

// What picture `name` may be: the size the manifest lists for it, or any size within the limit.
PictureLimits limitsFor(const std::string& name) {
  PictureLimits limits;
  if (auto size = manifestPictureSize(name)) {
    limits.width = size->width;
    limits.height = size->height;
  }
  return limits;
}

size_t imageBytes(int width, int height) {
  return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

// A picture that no search folder holds, from the bytes the file source gives for its name.
std::shared_ptr<Image> decodeFromSource(const std::string& name, std::string* why,
                                        const PictureLimits& limits = {}) {
  auto bytes = FileUtils::getInstance()->readFromSource(name);
  if (!bytes) {
    if (why) *why = "cannot be read";
    return nullptr;
  }
  if (bytes->size() > kPictureFile.maxBytes) {
    if (why)
      *why = "larger than " + byteCount(kPictureFile.maxBytes) + ", more than a picture may be";
    return nullptr;
  }
  return decodePngMemory(bytes->data(), bytes->size(), why, limits);
}
}  // namespace

TextureCache* TextureCache::getInstance() {
  if (!instance()) instance() = std::make_unique<TextureCache>();
  return instance().get();
}

void TextureCache::reset() {
  instance().reset();
}

std::shared_ptr<Texture> TextureCache::placeholder() {
  if (placeholder_) return placeholder_;
  std::shared_ptr<Image> img;
  auto* files = FileUtils::getInstance();
  if (files->isFileExist(kPlaceholderFile))
    img = decodePngFile(files->fullPathForFilename(kPlaceholderFile), nullptr);
  else
    img = decodeFromSource(kPlaceholderFile, nullptr);
  if (img && (img->width != 64 || img->height != 64)) img.reset();
  if (!img) img = placeholderImage();
  placeholder_ = std::make_shared<Texture>(img, "placeholder", true);
  return placeholder_;
}

std::shared_ptr<Texture> TextureCache::placeholderFor(const std::string& name) {
  auto size = manifestPictureSize(name);
  if (!size || (size->width == 64 && size->height == 64)) return placeholder();
  std::pair<int, int> key{size->width, size->height};
  if (auto it = sizedPlaceholders_.find(key); it != sizedPlaceholders_.end()) return it->second;
  if (placeholderBytes() + imageBytes(size->width, size->height) > kPlaceholderBudgetBytes ||
      !roomFor(imageBytes(size->width, size->height))) {
    log("image: no room for a %d x %d placeholder for \"%s\" within the placeholders' %s; "
        "the 64 x 64 one stands in",
        size->width, size->height, name.c_str(), byteCount(kPlaceholderBudgetBytes).c_str());
    return sizedPlaceholders_[key] = placeholder();
  }
  return sizedPlaceholders_[key] = std::make_shared<Texture>(
             placeholderImage(size->width, size->height), "placeholder", true);
}

std::shared_ptr<Texture> TextureCache::tryAddImage(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  if (failed_.count(name)) return nullptr;
  // A name no search folder holds comes from the file source, if it has it: path stays "".
  auto* files = FileUtils::getInstance();
  std::string path = files->isFileExist(name) ? files->fullPathForFilename(name) : std::string();
  std::string why;
  std::shared_ptr<Image> img;
  PictureLimits limits = limitsFor(name);
  if (auto it = prefetched_.find(name); it != prefetched_.end()) {
    Decoded d = it->second.decoded.get();
    if (it->second.path == path) {
      img = std::move(d.image);
      why = std::move(d.why);
    }
    prefetched_.erase(it);
  }
  if (!img && why.empty() && path.empty()) {
    img = decodeFromSource(name, &why, limits);
    if (!img && why == "cannot be read") {  // the source has no such file either
      files->fullPathForFilename(name);     // its "not found" line
      failed_[name] = true;
      return nullptr;
    }
  }
  if (!img && why.empty()) img = decodePngFile(path, &why, limits);
  if (img && !roomFor(img->rgba.size())) {
    why = "no room for its " + std::to_string(img->width) + " x " + std::to_string(img->height) +
          " pixels within the pictures' " + byteCount(kBudgetBytes);
    img.reset();
  }
  if (!img) {
    log("image: \"%s\": %s", name.c_str(), why.c_str());
    failed_[name] = true;
    return nullptr;
  }
  // The file decodes again should the GPU side ever lose the pixels.
  auto tex =
      std::make_shared<Texture>(img, name, [path, name, limits]() -> std::shared_ptr<const Image> {
        return path.empty() ? decodeFromSource(name, nullptr, limits)
                            : decodePngFile(path, nullptr, limits);
      });
  textures_[name] = tex;
  if (Renderer* r = Renderer::current()) r->upload(*tex);
  return tex;
}

namespace {
bool& decodeAhead() {
  static bool on = true;
  return on;
}
}  // namespace

void TextureCache::setDecodeAhead(bool on) {
  decodeAhead() = on;
}

void TextureCache::prefetch(const std::string& name) {
  if (!decodeAhead()) return;
  if (textures_.count(name) || failed_.count(name) || prefetched_.count(name)) return;
  auto* files = FileUtils::getInstance();
  std::string path;
  std::shared_ptr<std::vector<uint8_t>> bytes;  // the file source is asked on this thread only
  if (files->isFileExist(name))
    path = files->fullPathForFilename(name);
  else if (auto b = files->readFromSource(name); b && b->size() <= kPictureFile.maxBytes)
    bytes = std::make_shared<std::vector<uint8_t>>(std::move(*b));
  else
    return;  // said when it is asked for
  // The manifest is read here, on the game's thread.
  auto decode = [path, bytes, limits = limitsFor(name)] {
    Decoded d;
    d.image = bytes ? decodePngMemory(bytes->data(), bytes->size(), &d.why, limits)
                    : decodePngFile(path, &d.why, limits);
    return d;
  };
  try {
    prefetched_[name] = {path, std::async(std::launch::async, decode)};
  } catch (const std::system_error&) {
    // No thread to be had: the picture decodes when it is asked for.
  }
}

std::shared_ptr<Texture> TextureCache::addImageData(const std::string& key, const std::string& name,
                                                    const Decode& decode, std::string* why) {
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  if (auto it = failedData_.find(key); it != failedData_.end()) {
    *why = it->second;
    return nullptr;
  }
  auto img = decode(why);
  if (img && !roomFor(img->rgba.size())) {
    *why = name + ": no room for its pixels within the pictures' " + byteCount(kBudgetBytes);
    img.reset();
  }
  if (!img) {
    failedData_[key] = *why;
    return nullptr;
  }
  auto tex = std::make_shared<Texture>(img, name);
  textures_[key] = tex;
  return tex;
}

std::shared_ptr<Texture> TextureCache::addImage(const std::string& name) {
  auto t = tryAddImage(name);
  return t ? t : placeholderFor(name);
}

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.use_count() == 1)
      it = textures_.erase(it);
    else
      ++it;
  }
}

size_t TextureCache::bytes() const {
  size_t total = placeholder_ ? placeholder_->bytes() : 0;
  for (const auto& [name, tex] : textures_) total += tex->bytes();
  return total + placeholderBytes();
}

size_t TextureCache::placeholderBytes() const {
  size_t total = 0;
  for (const auto& [size, tex] : sizedPlaceholders_)
    if (tex != placeholder_) total += tex->bytes();
  return total;
}

bool TextureCache::roomFor(size_t more) {
  if (bytes() + more <= kBudgetBytes) return true;
  removeUnusedTextures();  // pictures no scene shows any more go first
  return bytes() + more <= kBudgetBytes;
}

void TextureCache::removeAllTextures() {
  prefetched_.clear();  // waits for decodes still running
  textures_.clear();
  failed_.clear();
  failedData_.clear();
}

}  // namespace engine
