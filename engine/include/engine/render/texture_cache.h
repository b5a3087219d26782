// The texture cache: one texture per picture name; a name that cannot be loaded gives the
// placeholder (after one log line naming the file and the reason). A picture the pack's
// manifest lists is refused unless it has the size listed there, and the pictures held stay
// within a memory budget (pictures no one holds make room first).
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/image.h"

namespace engine {

class Texture;
namespace pictures {
struct Job;
struct Decoding;
}  // namespace pictures

// A picture file's pixels, or why there are none; contentOnly: only those of its content box,
// which sits at `content` in the picture.
struct DecodedPicture {
  std::shared_ptr<Image> image;
  std::string why;
  bool contentOnly = false;
  PixelBox content;
  int width = 0, height = 0;  // the picture's, whole
};

class TextureCache {
 public:
  static TextureCache* getInstance();
  static void reset();

  // A pack picture (one the pack's manifest lists at the size its file has) comes at once with
  // its size and decodes on one of the decoding threads: a scene is built without waiting for
  // its pictures, which arrive while it is on its way in (see uploadArrived); what needs the
  // pixels first waits for them. Should they not decode, the texture shows the placeholder
  // (after the one line) from then on. Any other picture decodes now.
  std::shared_ptr<Texture> addImage(const std::string& name);
  // A pack picture as addImage gives it, for a picture its scene shows well after it is built
  // (a popup's): its decode waits until it is asked for (prefetch), so that its pixels are not
  // held meanwhile. Drawn before that, it is decoded then.
  std::shared_ptr<Texture> addImageWhenAsked(const std::string& name);
  // Starts decoding picture `name` on a decoding thread, for a picture asked for soon (the
  // first scene's, decoded while the window opens). Asking for it then waits for those pixels,
  // or decodes afresh should the name have come to mean another file meanwhile.
  // Where the platform has no threads to spare (setDecodeAhead(false), said before the first
  // prefetch: a browser's page) it does nothing, and every picture decodes when it is asked for.
  void prefetch(const std::string& name);
  void prefetch(const std::vector<std::string>& names);
  // The pictures a scene about to come shows at once, when it comes without a transition to hide
  // their arrival: their textures are made now (decoding on the decoding threads, going up a
  // budget a frame) and held until the next scene change, by when that scene holds them.
  void prepare(const std::vector<std::string>& names);
  static void setDecodeAhead(bool on);
  // Gives the pictures whose pixels have arrived their GPU storage for about `budget` of time
  // (at least one picture), so that a scene's pictures go up a few a frame rather than all in
  // the frame that first shows them; their decoded copies go as they do. The director calls it
  // before each frame it draws.
  void uploadArrived(std::chrono::microseconds budget = kUploadTimePerFrame);
  static constexpr std::chrono::microseconds kUploadTimePerFrame{2000};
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
  // Drops textures nothing else holds, and the pictures decoded ahead that were not asked for.
  void removeUnusedTextures();
  // Drops the textures nothing else holds; those asked for ahead stay.
  void removeUnheldTextures();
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
  using Decoded = DecodedPicture;
  struct Prefetch {
    std::string path;
    std::shared_ptr<pictures::Decoding> decoded;
  };
  std::map<std::string, Prefetch> prefetched_;
  std::vector<std::shared_ptr<Texture>> prepared_;
  std::vector<std::weak_ptr<Texture>> arriving_;  // pictures decoding elsewhere, not yet on the GPU
  std::shared_ptr<Texture> decodingElsewhere(const std::string& name, bool whenAsked = false);
  // The decodes of pictures made to wait until they are asked for.
  std::map<std::string, std::weak_ptr<pictures::Decoding>> unasked_;
  // The decode already begun for `name` (prefetched, of the same file), else one begun now.
  std::shared_ptr<pictures::Decoding> decodeStarted(const std::string& name, pictures::Job job,
                                                    bool whenAsked);
  std::shared_ptr<Texture> placeholder_;
  std::map<std::pair<int, int>, std::shared_ptr<Texture>> sizedPlaceholders_;
};

}  // namespace engine
