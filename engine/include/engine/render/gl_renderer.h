// The GL renderer: textured quads batched into as few draw calls as textures and blend functions
// allow, drawn into the screen or into render-target textures, and pixels read back. Quads that
// cover what lies under them completely are drawn without blending; the screen's quads are held
// to the end of the frame, so that what an opaque full-screen quad hides is not drawn and a
// bottom part of the frame that stays the same from frame to frame is drawn once into a texture
// and copied from there. Every frame counts the pixels it blends and those it writes opaquely.
// Works on GL ES 2 and 3 and desktop GL 3; needs its context current for its whole life, and only
// one lives at a time (it frees the GPU side of textures that go away).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/render/draw_state.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine::gl {
struct ScreenQuad;
}

namespace engine {

// What a GL context offers beyond GL ES 2, as the platform that made it knows: a browser's
// WebGL has no program binaries.
struct GLFeatures {
  bool programBinaries = true;  // linked programs can be saved and loaded again (GL ES 3)
  // The context may be taken away without a word (a phone's pause): what is drawn into render
  // targets is kept on the CPU too, so that a renderer for the next context can put it back.
  bool keepTargetCopies = false;
};

class GLRenderer : public Renderer {
 public:
  // nullptr, with *error saying why, when the context cannot run the sprite shader.
  // programCache: a folder where the linked shader programs are kept between runs (none if
  // empty, or when the context has no program binaries).
  static std::unique_ptr<GLRenderer> create(std::string* error,
                                            const std::string& programCache = {},
                                            GLFeatures features = {});
  ~GLRenderer() override;
  GLRenderer(const GLRenderer&) = delete;
  GLRenderer& operator=(const GLRenderer&) = delete;

  // Starts a frame on framebuffer fbo (0: the window's) of width x height pixels, which shows
  // the whole design area (exact fit), cleared to clear.
  void beginFrame(uint32_t fbo, int width, int height, Size design, Color4F clear);
  // Narrows the frame's picture to the part (x, y, w, h) of the framebuffer, in pixels from its
  // bottom-left corner; the rest keeps the clear colour (the bars of a window of another shape).
  void setScreenArea(int x, int y, int w, int h);
  void endFrame();
  // The context this renderer's names belong to is gone (a lost WebGL context, a phone's
  // pause): every texture forgets its GPU storage without deleting it (the names may mean
  // something else in the next context), to be made again, by a renderer of the next context,
  // from its pixels or its source; a render target from its kept copy, else empty. Nothing of
  // GL is called, then or when this renderer goes.
  void forgetContext();
  // Gives target its GPU storage (texture and framebuffer, cleared or holding its kept copy)
  // if it has none yet.
  bool prepareTarget(Texture& target);
  // The frame as the window shows it (bars included): opaque RGBA rows top to bottom.
  std::shared_ptr<Image> readScreen();
  // Frames a picture that has shown and can be decoded again may go undrawn before its GPU
  // storage is freed (it is decoded and uploaded again when it shows again): pictures shown
  // long ago do not hold memory meanwhile. Pictures uploaded ahead of their first showing stay,
  // so that they show without a pause.
  static constexpr uint64_t kIdleFrames = 300;
  static constexpr uint64_t kKeptIdleFrames = 60;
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
  // Pixels shaded since the frame began (render targets included), with and without blending.
  struct PixelCounts {
    double blended = 0, opaque = 0;
  };
  const PixelCounts& pixelCounts() const { return pixels_; }
  std::shared_ptr<Image> readPixels(Texture& target) override;
  void upload(Texture& tex) override { textureName(tex); }
  // Every state drawn with so far, in the order first drawn with. Once a list is given, a state
  // it lacks is named in a trace line the first time it is drawn.
  const std::vector<DrawState>& drawnStates() const { return drawnStates_; }
  void listStates(std::vector<DrawState> listed) { listed_ = std::move(listed); }
  void discard(Texture& target) override;

 private:
  struct Target {
    uint32_t fbo = 0;
    int width = 0, height = 0;
    float scaleX = 1, scaleY = 1, offsetX = 0, offsetY = 0;  // target space to clip space
    bool valid = true;
    int x = 0, y = 0;  // the target's corner in its framebuffer
    // The target's extent in its own space and how many pixels a square unit of it covers.
    Size space;
    float pixelsPerArea = 1;
    Texture* texture = nullptr;  // a render target's texture; null for the screen
  };
  GLRenderer() = default;
  uint32_t textureName(const Texture& tex);
  void bindTarget(const Target& t);
  void release(Texture& tex);
  static Target targetFor(Texture& tex);

  void submit(const gl::ScreenQuad& q);
  void flushBatch();
  void noteDrawn(Texture& target, const Vertex (&v)[4]);
  void setBlending(bool on);
  DrawState batchState() const;
  void noteState(const DrawState& s);
  // Draws the quads held for the screen; at the end of the frame or before anything that
  // needs them drawn.
  void drawScreenQuads();
  // Draws the bottom part of the held quads from the kept texture, first redrawing it with the
  // `stable` quads that drew the same last frame where that is worth it; how many quads the
  // copy stands for (0: none, nothing was drawn).
  size_t drawKeptPart(size_t stable);
  bool prepareKeptTexture();
  // Frees the GPU storage of pictures undrawn for kIdleFrames that can be decoded again.
  void releaseIdlePictures();

  struct Program {
    uint32_t name = 0;
    int uTransform = -1, uTexture = -1;
  };
  Program tinted_, plain_;  // with the vertex colour, and without it for untinted quads
  uint32_t usedProgram_ = 0;
  uint32_t vbo_ = 0, ibo_ = 0, white_ = 0;
  int maxTextureSize_ = 0;
  std::string version_;
  std::vector<Vertex> batch_;  // four vertices a quad; the index buffer makes the triangles
  size_t vboCapacity_ = 0;     // vertices the buffer holds; it only grows
  uint32_t batchTexture_ = 0;
  BlendFunc batchBlend_;
  bool batchOpaque_ = false;
  bool batchOneToOne_ = false;
  bool batchTinted_ = false;
  const Texture* batchPicture_ = nullptr;  // null: the white texture
  int blending_ = -1;                      // GL's blend switch as last set (-1: not yet)
  int drawCalls_ = 0;
  size_t quadsSinceHandOver_ = 0;  // drawn since the driver was last flushed
  PixelCounts pixels_;
  Color4F clear_, keptClear_;
  bool inFrame_ = false;           // between beginFrame and endFrame
  bool frameStartsClear_ = false;  // nothing of this frame has been drawn on the screen yet
  std::vector<gl::ScreenQuad> screenQuads_, lastFrame_, kept_;
  std::unique_ptr<Texture> keptTexture_;  // the kept bottom part of the frame, screen-sized
  Target screen_;
  int framebufferWidth_ = 0, framebufferHeight_ = 0;
  std::vector<Target> targets_;
  std::unordered_set<Texture*> live_;  // textures with GPU storage
  uint64_t frames_ = 0;                // frames begun on the screen
  uint64_t keptUsedFrame_ = 0;         // the frame that last copied the kept part
  bool keepTargetCopies_ = false;
  std::unordered_set<Texture*> drawnTargets_;  // drawn into since their copies were taken
  bool forgotten_ = false;                     // forgetContext() was called
  bool boundToScreen_ = true;                  // the bound framebuffer is the screen's
  std::vector<DrawState> drawnStates_, listed_;
  DrawState lastState_;
  // Takes the CPU copies of the render targets drawn into since the last time.
  void copyDrawnTargets();
};

}  // namespace engine
