// Particle textures. Embedded data is base64 text of gzip-compressed PNG bytes, as particle
// editors write it; zlib inflates it, libpng decodes it.
#include "scene/particle_texture.h"

#include <zlib.h>

#include <array>
#include <functional>

#include "engine/io/file_utils.h"
#include "engine/io/image_decoder.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {
// Finds the picture for a particle definition, trying the named file beside it, then the same name
// through the file look-up, then the embedded text. Embedded text goes through base64, inflate and
// PNG decoding inside a callback given to the texture cache, under a key made from the text's
// length and hash.
constexpr size_t kMaxInflated = 64u << 20;  // a texture's PNG is never anywhere near this

constexpr std::array<int8_t, 256> base64Table() {
  std::array<int8_t, 256> t{};
  // 0 is the value of the digit A, so -1 marks characters that are not digits.
  for (auto& v : t) v = -1;
  const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(digits[i])] = static_cast<int8_t>(i);
  return t;
}
}  // namespace

bool decodeBase64(const std::string& text, std::vector<uint8_t>& out) {
  static constexpr auto kTable = base64Table();
  out.clear();
  uint32_t acc = 0;
  int bits = 0;
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (c == '=') break;
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    int v = kTable[c];
    if (v < 0) return false;
    // Old bits simply fall off the top of acc; bits counts those not yet written. For "TQ==", 19
    // and 16 make 1232 with 12 bits, which yields the byte 77, and the 4 bits left at the end are
    // dropped.
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<uint8_t>((acc >> bits) & 0xff));
    }
  }
  return true;
}

bool inflateData(const std::vector<uint8_t>& in, std::vector<uint8_t>& out) {
  out.clear();
  z_stream zs{};
  // 15 window bits, +32: take a gzip or a zlib header, whichever it is.
  if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;
  zs.next_in = const_cast<Bytef*>(in.data());
  zs.avail_in = static_cast<uInt>(in.size());
  std::array<uint8_t, 16384> chunk{};
  int rc = Z_OK;
  while (rc == Z_OK) {
    zs.next_out = chunk.data();
    zs.avail_out = static_cast<uInt>(chunk.size());
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - zs.avail_out));
    // Any code but Z_OK ends the loop and makes the result false, while out keeps what was
    // inflated so far.
    if (out.size() > kMaxInflated) rc = Z_MEM_ERROR;
    // With the input used up and room left in the chunk, the stream was cut short. A full chunk
    // may mean more output is waiting, so that case goes round again.
    if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) rc = Z_BUF_ERROR;
  }
  inflateEnd(&zs);
  return rc == Z_STREAM_END;
}

std::shared_ptr<Texture> loadParticleTexture(const PlistDict& d, const std::string& dir,
                                             std::string* reason) {
  std::string name = d.text("textureFileName");
  auto* files = FileUtils::getInstance();
  auto* cache = TextureCache::getInstance();
  if (!name.empty()) {
    std::string beside = dir.empty() ? std::string() : dir + "/" + name;
    if (!beside.empty() && files->isFileExist(beside))
      if (auto t = cache->tryAddImage(beside)) return t;
    // The file source, behind the folders, is asked by reading.
    if (files->isFileExist(name) || files->hasFileSource())
      if (auto t = cache->tryAddImage(name)) return t;
  }
  std::string data = d.text("textureImageData");
  if (data.empty()) {
    *reason = name.empty() ? "no texture named" : "texture \"" + name + "\" not found";
    return nullptr;
  }
  // Keyed by the data itself, so every burst of one definition shares one inflate and decode.
  std::string key = "embedded:" + std::to_string(data.size()) + ":" +
                    std::to_string(std::hash<std::string>{}(data));
  auto decode = [&data](std::string* why) -> std::shared_ptr<Image> {
    std::vector<uint8_t> packed, png;
    if (!decodeBase64(data, packed)) {
      *why = "textureImageData is not base64";
      return nullptr;
    }
    if (!inflateData(packed, png)) png = std::move(packed);  // some editors store it unpacked
    std::string pngWhy;
    auto img = decodePngMemory(png.data(), png.size(), &pngWhy);
    if (!img) *why = "textureImageData: " + pngWhy;
    return img;
  };
  return cache->addImageData(key, name.empty() ? "particle texture" : name, decode, reason);
}

}  // namespace engine
