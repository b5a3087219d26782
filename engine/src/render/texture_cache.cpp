// The texture cache; failed names are remembered so each is logged once.
#include "engine/render/texture_cache.h"

#include <chrono>

#include "engine/io/asset_manifest.h"
#include "engine/io/file_utils.h"
#include "engine/io/image_decoder.h"
#include "engine/log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "render/picture_decoding.h"

namespace engine {
namespace {
std::unique_ptr<TextureCache>& instance() {
  static std::unique_ptr<TextureCache> c;
  return c;
}
constexpr const char* kPlaceholderFile = "Placeholder.png";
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
  if (files->isFileExist(kPlaceholderFile)) {
    img = decodePngFile(files->fullPathForFilename(kPlaceholderFile), nullptr);
    if (img && (img->width != 64 || img->height != 64)) img.reset();
  }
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
  std::string path = FileUtils::getInstance()->fullPathForFilename(name);
  if (path.empty()) {
    failed_[name] = true;
    return nullptr;
  }
  std::string why;
  std::shared_ptr<Image> img;
  if (auto it = prefetched_.find(name); it != prefetched_.end()) {
    const Decoded& d = it->second.decoded.get();
    if (it->second.path == path) {
      img = d.image;
      why = d.why;
    }
    prefetched_.erase(it);
  }
  if (!img && why.empty()) img = decodePngFile(path, &why);
  if (!img) {
    log("image: \"%s\": %s", name.c_str(), why.c_str());
    failed_[name] = true;
    return nullptr;
  }
  // The file decodes again should the GPU side ever lose the pixels.
  auto tex = std::make_shared<Texture>(
      img, name, [path]() -> std::shared_ptr<const Image> { return decodePngFile(path, nullptr); });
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

std::shared_future<TextureCache::Decoded> TextureCache::decodeStarted(const std::string& name,
                                                                      const std::string& path) {
  if (auto it = prefetched_.find(name); it != prefetched_.end()) {
    auto decoded = it->second.decoded;
    bool same = it->second.path == path;
    prefetched_.erase(it);
    if (same) return decoded;
  }
  return pictures::decodeElsewhere(path, true);
}

void TextureCache::prefetch(const std::string& name) {
  if (!decodeAhead()) return;
  if (textures_.count(name) || failed_.count(name) || prefetched_.count(name)) return;
  auto* files = FileUtils::getInstance();
  if (!files->isFileExist(name)) return;  // said when it is asked for
  std::string path = files->fullPathForFilename(name);
  auto decoded = pictures::decodeElsewhere(path);
  // No thread to be had: the picture decodes when it is asked for.
  if (decoded.valid()) prefetched_[name] = {path, std::move(decoded)};
}

void TextureCache::prefetch(const std::vector<std::string>& names) {
  for (const std::string& name : names) prefetch(name);
}

void TextureCache::prepare(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    std::shared_ptr<Texture> t;
    if (auto it = textures_.find(name); it != textures_.end())
      t = it->second;
    else if (decodeAhead() && !failed_.count(name))
      t = decodingElsewhere(name);
    if (t)
      prepared_.push_back(std::move(t));
    else
      prefetch(name);  // not a pack picture: decoded ahead, made when asked for
  }
}

// The pixels come from a decoding thread; the size the file and the pack agree on stands
// meanwhile, so that pixels that fail to come give the placeholder the pack's size calls for.
std::shared_ptr<Texture> TextureCache::decodingElsewhere(const std::string& name) {
  auto size = manifestPictureSize(name);
  if (!size) return nullptr;
  std::string path = FileUtils::getInstance()->fullPathForFilename(name);
  if (path.empty()) return nullptr;
  auto header = pictures::pngSize(path);
  if (!header || header->width != size->width || header->height != size->height) return nullptr;
  auto decoded = decodeStarted(name, path);
  if (!decoded.valid()) return nullptr;
  const int w = size->width, h = size->height;
  PendingPixels pending;
  pending.ready = [decoded] {
    return decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  };
  pending.take = [decoded, name, w, h] {
    const Decoded& d = decoded.get();
    PendingPixels::Settled s;
    if (d.image && d.width == w && d.height == h) {
      s.image = d.image;
      s.contentOnly = d.contentOnly;
      s.content = d.content;
      return s;
    }
    log("image: \"%s\": %s", name.c_str(),
        d.image ? "the file changed size while it was read" : d.why.c_str());
    s.image = placeholderImage(w, h);
    s.placeholder = true;
    return s;
  };
  auto tex = std::make_shared<Texture>(
      name, w, h, std::move(pending),
      [path]() -> std::shared_ptr<const Image> { return decodePngFile(path, nullptr); });
  textures_[name] = tex;
  arriving_.push_back(tex);
  return tex;
}

void TextureCache::uploadArrived(std::chrono::microseconds budget) {
  Renderer* r = Renderer::current();
  if (!r || arriving_.empty()) return;
  const auto start = std::chrono::steady_clock::now();
  bool spent = false;
  for (auto it = arriving_.begin(); it != arriving_.end();) {
    auto tex = it->lock();
    // Gone, or drawn (and so uploaded) before its turn here.
    if (!tex || (!tex->pixelsPending() && !tex->hasCpuImage())) {
      it = arriving_.erase(it);
      continue;
    }
    if (spent || !tex->pixelsReady()) {
      ++it;
      continue;
    }
    r->upload(*tex);
    it = arriving_.erase(it);
    spent = std::chrono::steady_clock::now() - start >= budget;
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
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  if (decodeAhead() && !failed_.count(name))
    if (auto t = decodingElsewhere(name)) return t;
  auto t = tryAddImage(name);
  return t ? t : placeholderFor(name);
}

void TextureCache::removeUnusedTextures() {
  // Pictures asked for ahead that their scene never showed.
  prefetched_.clear();
  prepared_.clear();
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
  prefetched_.clear();
  prepared_.clear();
  arriving_.clear();
  textures_.clear();
  failed_.clear();
  failedData_.clear();
}

}  // namespace engine
