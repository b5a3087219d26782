// The GL renderer: textured quads batched into as few draw calls as textures and blend functions
// allow, drawn into the screen or into render-target textures, and pixels read back. Works on
// GL ES 2 and 3 and desktop GL 3; needs its context current for its whole life, and only one
// lives at a time (it frees the GPU side of textures that go away).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

class GLRenderer : public Renderer {
 public:
  // nullptr, with *error saying why, when the context cannot run the sprite shader.
  static std::unique_ptr<GLRenderer> create(std::string* error);
  ~GLRenderer() override;
  GLRenderer(const GLRenderer&) = delete;
  GLRenderer& operator=(const GLRenderer&) = delete;

  // Starts a frame on framebuffer fbo (0: the window's) of width x height pixels, which shows
  // the whole design area (exact fit), cleared to clear.
  void beginFrame(uint32_t fbo, int width, int height, Size design, Color4F clear);
  // Narrows the frame's picture to the part (x, y, w, h) of the framebuffer, in pixels from its
  // bottom-left corner; the rest keeps the clear colour (the bars of a window of another shape).
  void setScreenArea(int x, int y, int w, int h);
  void endFrame() { flush(); }
  // Gives target its GPU storage (texture and framebuffer, cleared) if it has none yet.
  bool prepareTarget(Texture& target);
  // The frame as the window shows it (bars included): opaque RGBA rows top to bottom.
  std::shared_ptr<Image> readScreen();
  // GL_VERSION of the context, for logs.
  const std::string& glVersion() const { return version_; }

  void drawQuad(const Texture* tex, const Vertex (&v)[4], BlendFunc blend) override;
  void pushTarget(Texture& target) override;
  void popTarget() override;
  void clearTarget(Color4F c) override;
  void flush() override;
  void finish() override;
  int drawCalls() const override { return drawCalls_; }
  void resetDrawCalls() override { drawCalls_ = 0; }
  std::shared_ptr<Image> readPixels(Texture& target) override;

 private:
  struct Target {
    uint32_t fbo = 0;
    int width = 0, height = 0;
    float scaleX = 1, scaleY = 1, offsetX = 0, offsetY = 0;  // target space to clip space
    bool valid = true;
    int x = 0, y = 0;  // the target's corner in its framebuffer
  };
  GLRenderer() = default;
  uint32_t textureName(const Texture& tex);
  void bindTarget(const Target& t);
  void release(Texture& tex);
  static Target targetFor(const Texture& tex);

  uint32_t program_ = 0, vbo_ = 0, white_ = 0;
  int uTransform_ = -1, uTexture_ = -1;
  int maxTextureSize_ = 0;
  std::string version_;
  std::vector<Vertex> batch_;  // six vertices (two triangles) a quad
  uint32_t batchTexture_ = 0;
  BlendFunc batchBlend_;
  int drawCalls_ = 0;
  Target screen_;
  int framebufferWidth_ = 0, framebufferHeight_ = 0;
  std::vector<Target> targets_;
  std::unordered_set<Texture*> live_;  // textures with GPU storage
};

}  // namespace engine
