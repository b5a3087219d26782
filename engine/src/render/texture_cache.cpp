// The texture cache; failed names are remembered so each is logged once. Pictures come from
// the search folders, or from the file source behind them.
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

// A picture that no search folder holds, from the bytes the file source gives for its name.
std::shared_ptr<Image> decodeFromSource(const std::string& name, std::string* why) {
  auto bytes = FileUtils::getInstance()->readFromSource(name);
  if (!bytes) {
    if (why) *why = "cannot be read";
    return nullptr;
  }
  return decodePngMemory(bytes->data(), bytes->size(), why);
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
  auto& tex = sizedPlaceholders_[{size->width, size->height}];
  if (!tex)
    tex =
        std::make_shared<Texture>(placeholderImage(size->width, size->height), "placeholder", true);
  return tex;
}

std::shared_ptr<Texture> TextureCache::tryAddImage(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  if (failed_.count(name)) return nullptr;
  // A name no search folder holds comes from the file source, if it has it: path stays "".
  auto* files = FileUtils::getInstance();
  std::string path = files->isFileExist(name) ? files->fullPathForFilename(name) : std::string();
  std::string why;
  std::shared_ptr<Image> img;
  if (auto it = prefetched_.find(name); it != prefetched_.end()) {
    Decoded d = it->second.decoded.get();
    if (it->second.path == path) {
      img = std::move(d.image);
      why = std::move(d.why);
    }
    prefetched_.erase(it);
  }
  if (!img && why.empty() && path.empty()) {
    auto bytes = files->readFromSource(name);
    if (!bytes) {
      files->fullPathForFilename(name);  // its "not found" line
      failed_[name] = true;
      return nullptr;
    }
    img = decodePngMemory(bytes->data(), bytes->size(), &why);
  }
  if (!img && why.empty()) img = decodePngFile(path, &why);
  if (!img) {
    log("image: \"%s\": %s", name.c_str(), why.c_str());
    failed_[name] = true;
    return nullptr;
  }
  // The file decodes again should the GPU side ever lose the pixels.
  auto tex = std::make_shared<Texture>(img, name, [path, name]() -> std::shared_ptr<const Image> {
    return path.empty() ? decodeFromSource(name, nullptr) : decodePngFile(path, nullptr);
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
  else if (auto b = files->readFromSource(name))
    bytes = std::make_shared<std::vector<uint8_t>>(std::move(*b));
  else
    return;  // said when it is asked for
  auto decode = [path, bytes] {
    Decoded d;
    d.image =
        bytes ? decodePngMemory(bytes->data(), bytes->size(), &d.why) : decodePngFile(path, &d.why);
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
  return total;
}

void TextureCache::removeAllTextures() {
  prefetched_.clear();  // waits for decodes still running
  textures_.clear();
  failed_.clear();
  failedData_.clear();
}

}  // namespace engine
