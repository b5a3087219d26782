// The texture cache; failed names are remembered so each is logged once. Pictures come from
// the search folders, or from the file source behind them. A picture the pack's manifest lists
// must have the size listed (hit tests are measured on it), and all the pictures held together
// stay within one budget.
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

// Where picture `name` is to be decoded from: a file of the search folders, or the bytes the file
// source gives (read here, on the game's thread); nullopt when neither has it within a
// picture's bound (asked for, it says why).
std::optional<pictures::Job> pictureJob(const std::string& name, const PictureLimits& limits) {
  auto* files = FileUtils::getInstance();
  pictures::Job job;
  job.limits = limits;
  if (files->isFileExist(name))
    job.path = files->fullPathForFilename(name);
  else if (auto b = files->readFromSource(name); b && b->size() <= kPictureFile.maxBytes)
    job.bytes = std::make_shared<const std::vector<uint8_t>>(std::move(*b));
  else
    return std::nullopt;
  return job;
}

// The file decodes again should the GPU side ever lose the pixels.
ImageSource decodeAgain(const std::string& name, const std::string& path,
                        const PictureLimits& limits) {
  return [path, name, limits]() -> std::shared_ptr<const Image> {
    return path.empty() ? decodeFromSource(name, nullptr, limits)
                        : decodePngFile(path, nullptr, limits);
  };
}
}  // namespace

// Made on first use, and made anew on the first call after reset(), which leaves earlier pointers
// dangling.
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
    const Decoded& d = pictures::pixels(*it->second.decoded);
    if (it->second.path == path) {
      img = d.image;
      why = d.why;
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
  auto tex = std::make_shared<Texture>(img, name, decodeAgain(name, path, limits));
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
  if (auto it = unasked_.find(name); it != unasked_.end()) {
    if (auto decoding = it->second.lock()) pictures::begin(decoding);
    unasked_.erase(it);
    return;
  }
  if (textures_.count(name) || failed_.count(name) || prefetched_.count(name)) return;
  // The manifest is read here, on the game's thread.
  auto job = pictureJob(name, limitsFor(name));
  if (!job) return;  // said when it is asked for
  std::string path = job->path;
  auto decoded = pictures::decodeElsewhere(std::move(*job));
  // No thread to be had: the picture decodes when it is asked for.
  if (decoded) prefetched_[name] = {path, std::move(decoded)};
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

std::shared_ptr<pictures::Decoding> TextureCache::decodeStarted(const std::string& name,
                                                                pictures::Job job, bool whenAsked) {
  if (auto it = prefetched_.find(name); it != prefetched_.end()) {
    auto decoded = it->second.decoded;
    bool same = it->second.path == job.path;
    prefetched_.erase(it);
    if (same) return decoded;
  }
  job.contentOnly = true;
  if (!whenAsked) return pictures::decodeElsewhere(std::move(job));
  auto decoding = pictures::decodeElsewhere(std::move(job), pictures::Start::WhenAsked);
  if (decoding) unasked_[name] = decoding;
  return decoding;
}

// The pixels come from a decoding thread; the size the file and the pack agree on stands
// meanwhile, so that pixels that fail to come give the placeholder the pack's size calls for.
// Anything else (no such file, a size the pack does not list, no room) is left to tryAddImage,
// which says why.
std::shared_ptr<Texture> TextureCache::decodingElsewhere(const std::string& name, bool whenAsked) {
  auto size = manifestPictureSize(name);
  if (!size) return nullptr;
  const PictureLimits limits = limitsFor(name);
  auto job = pictureJob(name, limits);
  if (!job) return nullptr;
  auto header = pictures::pngSize(*job);
  if (!header || header->width != size->width || header->height != size->height) return nullptr;
  const int w = size->width, h = size->height;
  if (!roomFor(imageBytes(w, h))) return nullptr;
  const std::string path = job->path;
  auto decoded = decodeStarted(name, std::move(*job), whenAsked);
  if (!decoded) return nullptr;
  PendingPixels pending;
  pending.ready = [decoded] { return pictures::arrived(*decoded); };
  pending.take = [decoded, name, w, h] {
    const Decoded& d = pictures::pixels(*decoded);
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
  auto tex =
      std::make_shared<Texture>(name, w, h, std::move(pending), decodeAgain(name, path, limits));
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

std::shared_ptr<Texture> TextureCache::addImageWhenAsked(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  if (decodeAhead() && !failed_.count(name))
    if (auto t = decodingElsewhere(name, true)) return t;
  return addImage(name);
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
  std::erase_if(unasked_, [](const auto& entry) { return entry.second.expired(); });
  removeUnheldTextures();
}

void TextureCache::removeUnheldTextures() {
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
  removeUnheldTextures();  // pictures no scene shows any more go first
  return bytes() + more <= kBudgetBytes;
}

void TextureCache::removeAllTextures() {
  prefetched_.clear();
  unasked_.clear();
  prepared_.clear();
  arriving_.clear();
  textures_.clear();
  failed_.clear();
  failedData_.clear();
}

}  // namespace engine
