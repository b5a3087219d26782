// Textures: made from a CPU image (uploaded by the renderer on first use) or a render target.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/io/image.h"
#include "engine/math/geometry.h"

namespace engine {

// Decodes a picture's pixels again (nullptr when it no longer can).
using ImageSource = std::function<std::shared_ptr<const Image>()>;

// Pixels a decode elsewhere is still making, of a size known before they come.
struct PendingPixels {
  struct Settled {
    // The picture's pixels, whole; or, contentOnly, only those of its content box (what the GPU
    // keeps), found where the decode ran.
    std::shared_ptr<const Image> image;
    bool placeholder = false;  // what stands in for pixels that could not be had
    bool contentOnly = false;
    PixelBox content;  // with contentOnly: where the image's pixels sit in the picture
  };
  std::function<bool()> ready;    // they can be taken without waiting
  std::function<Settled()> take;  // waits for them
};

// The pixels of `full` inside `box`, as an image of their own.
std::shared_ptr<Image> cropped(const Image& full, PixelBox box);

class Texture {
 public:
  // A texture backed by a CPU image; the renderer uploads it on first use.
  Texture(std::shared_ptr<const Image> image, std::string name, bool placeholder = false);
  // One whose pixels can be decoded again from their source: the CPU copy is freed once the
  // pixels are uploaded, and decoded again should the GPU side ever need them.
  Texture(std::shared_ptr<const Image> image, std::string name, ImageSource source);
  // One of width x height whose pixels are still coming: whatever needs them (the size aside)
  // waits for them.
  Texture(std::string name, int width, int height, PendingPixels pending, ImageSource source);
  // A texture with no CPU pixels (a render target); the renderer creates its storage.
  Texture(int width, int height, std::string name);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  // The CPU pixels (decoded again if they were freed); nullptr for a render target.
  std::shared_ptr<const Image> image() const;
  // Those of its content box alone (see content()): what goes to the GPU.
  std::shared_ptr<const Image> contentImage() const;
  bool hasCpuImage() const { return settled().image_ != nullptr; }
  // Whether its pixels can be decoded again from their file once freed.
  bool canDecodeAgain() const { return settled().source_ != nullptr && !renderTarget_; }
  const std::string& name() const { return name_; }
  bool isPlaceholder() const { return settled().placeholder_; }
  bool isRenderTarget() const { return renderTarget_; }
  // Every pixel opaque: drawn at full opacity it hides what lies under it.
  bool isOpaque() const { return settled().opaque_; }
  // The box of its pixels where anything shows (the whole texture unless its image says
  // less): the GPU keeps only these, and quads draw only over them.
  PixelBox content() const { return settled().content_; }
  bool showsLessThanWhole() const {
    return !(settled().content_ == PixelBox{0, 0, width_, height_});
  }
  // Its pixels are still coming; pixelsReady(): they have come, or can be had without waiting.
  bool pixelsPending() const { return pending_ != nullptr; }
  bool pixelsReady() const { return !pending_ || pending_->ready(); }
  // The renderer's call once the pixels are on the GPU.
  void uploaded();
  // Memory held for this picture: the CPU copy (or the one being decoded) and the GPU storage.
  size_t bytes() const;

  // Never shared by two textures, not even one after the other.
  uint64_t id() const { return id_; }

  // GPU side, owned by the renderer. releaseHook frees it when the texture goes.
  uint32_t glName = 0;
  uint32_t glFramebuffer = 0;
  bool glNearest = false;    // its storage samples the nearest texel (else filters between texels)
  bool glAlphaOnly = false;  // its storage holds alpha alone
  uint64_t contentVersion = 0;  // a render target's: counts up whenever it is drawn into
  uint64_t lastDrawnFrame = 0;  // the renderer's frame count when a quad last showed it (0: never)
  // A render target's: whether anything shows in it, and the box (in its own space) of what
  // was drawn into it since it was last cleared to transparent.
  bool holdsDrawing = false;
  Rect drawnArea;
  // A render target's drawing as it stood when last copied (rows as GL reads them, bottom
  // first, premultiplied), where the renderer keeps copies; put back in a new context.
  std::shared_ptr<const Image> keptDrawing;
  static std::function<void(Texture&)>& releaseHook();

 private:
  // Waits for pending pixels and takes them; what they tell (opacity, the box) is known then.
  const Texture& settled() const {
    if (pending_) settle();
    return *this;
  }
  void settle() const;
  void adopt(const Image& image) const;

  uint64_t id_;
  // Settling a texture fills these in; until then they are what a picture not yet seen has.
  mutable std::shared_ptr<const Image> image_;
  mutable std::unique_ptr<PendingPixels> pending_;
  mutable ImageSource source_;
  std::string name_;
  int width_ = 0, height_ = 0;
  mutable bool placeholder_ = false;
  mutable bool contentOnly_ = false;  // image_ holds the content box's pixels alone
  bool renderTarget_ = false;
  mutable bool opaque_ = false;
  mutable PixelBox content_;
};

}  // namespace engine
