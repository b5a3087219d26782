// The texture cache: one texture per picture name; a name that cannot be loaded gives the
// placeholder (after one log line naming the file and the reason).
#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

class Texture;

class TextureCache {
 public:
  static TextureCache* getInstance();
  static void reset();

  std::shared_ptr<Texture> addImage(const std::string& name);
  // nullptr when the name cannot be loaded (no placeholder).
  std::shared_ptr<Texture> tryAddImage(const std::string& name);
  std::shared_ptr<Texture> placeholder();
  // Drops textures nothing else holds.
  void removeUnusedTextures();
  void removeAllTextures();
  size_t size() const { return textures_.size(); }

 private:
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  std::map<std::string, bool> failed_;
  std::shared_ptr<Texture> placeholder_;
};

}  // namespace engine
