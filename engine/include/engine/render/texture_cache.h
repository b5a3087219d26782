// The texture cache: one texture per picture name; a name that cannot be loaded gives the
// placeholder (after one log line naming the file and the reason). A picture the pack's
// manifest lists is refused unless it has the size listed there, and the pictures held stay
// within a memory budget (pictures no one holds make room first).
#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Texture;
struct Image;

class TextureCache {
 public:
  static TextureCache* getInstance();
  static void reset();

  std::shared_ptr<Texture> addImage(const std::string& name);
  // Starts decoding picture `name` on a thread of its own, for a picture asked for soon (the
  // first scene's, decoded while the window opens). Asking for it then waits for those pixels,
  // or decodes afresh should the name have come to mean another file meanwhile.
  // Where the platform has no threads to spare (setDecodeAhead(false), said before the first
  // prefetch: a browser's page) it does nothing, and the picture decodes when it is asked for.
  void prefetch(const std::string& name);
  static void setDecodeAhead(bool on);
  // nullptr when the name cannot be loaded (no placeholder).
  std::shared_ptr<Texture> tryAddImage(const std::string& name);
  std::shared_ptr<Texture> placeholder();
  // The placeholder for picture `name`: the size the pack's manifest lists for it (so a hit
  // test on it covers the same ground), else the 64 x 64 one.
  std::shared_ptr<Texture> placeholderFor(const std::string& name);
  // A picture made from bytes rather than a file (a particle definition's embedded data),
  // kept under key: decode runs once per key, and a failure (with its reason) is remembered.
  using Decode = std::function<std::shared_ptr<Image>(std::string* why)>;
  std::shared_ptr<Texture> addImageData(const std::string& key, const std::string& name,
                                        const Decode& decode, std::string* why);
  // Drops textures nothing else holds.
  void removeUnusedTextures();
  void removeAllTextures();
  size_t size() const { return textures_.size(); }
  bool contains(const std::string& name) const { return textures_.count(name) != 0; }
  // Memory its pictures hold: decoded copies not yet freed and GPU storage.
  size_t bytes() const;

 private:
  // Whether `more` bytes of pictures fit the budget, once unused ones are dropped.
  bool roomFor(size_t more);
  size_t placeholderBytes() const;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  std::map<std::string, bool> failed_;
  std::map<std::string, std::string> failedData_;  // key: why it could not be decoded
  struct Decoded {
    std::shared_ptr<Image> image;
    std::string why;
  };
  struct Prefetch {
    std::string path;
    std::future<Decoded> decoded;
  };
  std::map<std::string, Prefetch> prefetched_;
  std::shared_ptr<Texture> placeholder_;
  std::map<std::pair<int, int>, std::shared_ptr<Texture>> sizedPlaceholders_;
};

}  // namespace engine
