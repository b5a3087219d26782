// Textures: a CPU image or a render target, with GPU storage the renderer attaches.
#include "engine/render/texture.h"

#include <algorithm>

namespace engine {
namespace {
// Ids start at 1, so 0 is never handed out; the counter has no lock, so textures are to be made on
// one thread.
uint64_t nextId() {
  static uint64_t n = 0;
  return ++n;
}
}  // namespace

Texture::Texture(std::shared_ptr<const Image> image, std::string name, bool placeholder)
    : id_(nextId()), image_(std::move(image)), name_(std::move(name)), placeholder_(placeholder) {
  if (image_) {
    width_ = image_->width;
    height_ = image_->height;
    adopt(*image_);
  }
  if (content_.w < 0 || content_.h < 0) content_ = {0, 0, width_, height_};
}

Texture::Texture(std::string name, int width, int height, PendingPixels pending, ImageSource source)
    : id_(nextId()),
      pending_(std::make_unique<PendingPixels>(std::move(pending))),
      source_(std::move(source)),
      name_(std::move(name)),
      width_(width),
      height_(height),
      content_{0, 0, width, height} {}

// Needs width_ and height_ set first: a box with a negative side means the whole picture, so a 64
// x 32 image with w = -1 gets {0, 0, 64, 32}.
void Texture::adopt(const Image& image) const {
  opaque_ = image.opaque;
  content_ = image.content;
  if (content_.w < 0 || content_.h < 0) content_ = {0, 0, width_, height_};
}

// Const because readers such as image() bring the pixels in on demand; pending_ must be set on
// entry.
void Texture::settle() const {
  PendingPixels::Settled s = pending_->take();
  pending_.reset();
  image_ = std::move(s.image);
  placeholder_ = s.placeholder;
  // With the source gone, uploaded() keeps the placeholder's pixels and image() does not go back
  // to the file.
  if (placeholder_) source_ = nullptr;
  if (!image_) return;
  if (!s.contentOnly) return adopt(*image_);
  // From here image_ holds just the box's pixels, while width_ and height_ still give the whole
  // picture's size.
  contentOnly_ = true;
  opaque_ = image_->opaque;
  content_ = s.content;
}

// The box must lie within the full image. A 10 x 4 box has rows of 40 bytes, 160 in all, with row
// y starting at byte 40 * y.
std::shared_ptr<Image> cropped(const Image& full, PixelBox box) {
  auto part = std::make_shared<Image>();
  part->width = box.w;
  part->height = box.h;
  part->opaque = full.opaque;
  part->content = {0, 0, box.w, box.h};
  const size_t row = static_cast<size_t>(box.w) * 4;
  part->rgba.resize(row * static_cast<size_t>(box.h));
  for (int y = 0; y < box.h; ++y)
    std::copy_n(full.pixel(box.x, box.y + y), row, &part->rgba[row * static_cast<size_t>(y)]);
  return part;
}

std::shared_ptr<const Image> Texture::contentImage() const {
  settled();
  // Already cut to the box, so the whole picture need not be rebuilt just to be cropped again.
  if (contentOnly_ && image_) return image_;
  auto full = image();
  if (!full || !showsLessThanWhole()) return full;
  return cropped(*full, content_);
}

Texture::Texture(std::shared_ptr<const Image> image, std::string name, ImageSource source)
    : Texture(std::move(image), std::move(name)) {
  source_ = std::move(source);
}

Texture::Texture(int width, int height, std::string name)
    : id_(nextId()),
      name_(std::move(name)),
      width_(width),
      height_(height),
      renderTarget_(true),
      content_{0, 0, width, height} {}

std::shared_ptr<const Image> Texture::image() const {
  settled();
  if (contentOnly_ && image_) {
    // Nothing shows outside the box: there the picture is transparent, and so zero.
    auto whole = std::make_shared<Image>();
    whole->width = width_;
    whole->height = height_;
    whole->opaque = opaque_;
    whole->content = content_;
    whole->rgba.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    const size_t row = static_cast<size_t>(content_.w) * 4;
    // With a box of {8, 4, 16, 10} a row is 64 bytes, and row 2 goes from byte 128 to pixel (8,
    // 6).
    for (int y = 0; y < content_.h; ++y)
      std::copy_n(&image_->rgba[row * static_cast<size_t>(y)], row,
                  whole->pixel(content_.x, content_.y + y));
    return whole;
  }
  if (image_ || renderTarget_ || !source_) return image_;
  // The result is not stored, so each call after the upload decodes anew.
  auto again = source_();
  // A file changed under us is no picture of this texture's size and kept box.
  if (again &&
      (again->width != width_ || again->height != height_ || !(again->content == content_)))
    return nullptr;
  return again;
}

void Texture::uploaded() {
  settled();
  // Without a source nothing could bring the pixels back, so they stay.
  if (source_) image_.reset();
}

size_t Texture::bytes() const {
  // Pixels still coming are being decoded to their full size elsewhere.
  if (pending_) return static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
  size_t pixels = static_cast<size_t>(content_.w) * static_cast<size_t>(content_.h) * 4;
  // Both copies count while both exist.
  return (image_ ? image_->rgba.size() : 0) + (glName ? pixels : 0);
}

Texture::~Texture() {
  if ((glName || glFramebuffer) && releaseHook()) releaseHook()(*this);
}

std::function<void(Texture&)>& Texture::releaseHook() {
  static std::function<void(Texture&)> hook;
  return hook;
}

}  // namespace engine
