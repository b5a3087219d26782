// PNG through libpng's simplified API, which reports every fault as a message, never a jump.
// Files are read within the bound for pictures, and written whole or not at all.
#include "engine/io/image_decoder.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/io/atomic_file.h"
#include "engine/io/file_utils.h"

namespace engine {
namespace {
// Also finds whether every pixel is opaque, which lets the renderer draw it without blending,
// and the box where anything shows, which is all the renderer keeps and draws of it.
void premultiply(Image& img) {
  bool opaque = true;
  // The box starts inside out, so the first visible pixel sets every edge. If x1 is still -1 after
  // the loops, no pixel had any alpha.
  int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
  for (int y = 0; y < img.height; ++y) {
    uint8_t* row = img.pixel(0, y);
    int first = -1, last = -1;
    for (int x = 0; x < img.width; ++x) {
      uint8_t* p = row + static_cast<size_t>(x) * 4;
      unsigned a = p[3];
      if (a != 0) {
        if (first < 0) first = x;
        last = x;
      }
      // Full alpha would leave the colours unchanged, so these pixels skip the arithmetic.
      if (a == 255) continue;
      opaque = false;
      // Adding 127 rounds to the nearest value instead of down: colour 201 at alpha 100 gives
      // 20227 / 255 = 79, where plain division would give 78.
      for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((p[c] * a + 127) / 255);
    }
    if (first < 0) continue;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    // Rows are visited from top to bottom, so the latest visible row is the lowest and needs no
    // max.
    y1 = y;
  }
  img.opaque = opaque;
  // Nothing shows: one transparent pixel stands for it all.
  if (x1 < 0) {
    img.content = {0, 0, 1, 1};
    return;
  }
  // Widens the box by one pixel on each side, within the picture. In a picture 10 wide, visible
  // columns 3 to 5 become 2 to 6, so the content width is 5.
  x0 = std::max(0, x0 - 1);
  y0 = std::max(0, y0 - 1);
  x1 = std::min(img.width - 1, x1 + 1);
  y1 = std::min(img.height - 1, y1 + 1);
  img.content = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}
}  // namespace

std::shared_ptr<Image> decodePngMemory(const void* data, size_t size, std::string* reason,
                                       const PictureLimits& limits) {
  auto fail = [reason](const std::string& why) -> std::shared_ptr<Image> {
    if (reason) *reason = why;
    return nullptr;
  };
  if (size < 8 || png_sig_cmp(static_cast<png_const_bytep>(data), 0, 8) != 0)
    return fail("not a PNG file");
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, data, size)) return fail(png.message);
  if (png.width == 0 || png.height == 0 || png.width > kMaxImageSide ||
      png.height > kMaxImageSide) {
    std::string why = "bad size " + std::to_string(png.width) + " x " + std::to_string(png.height) +
                      " (1 to " + std::to_string(kMaxImageSide) + " pixels a side)";
    png_image_free(&png);
    return fail(why);
  }
  std::string sides = std::to_string(png.width) + " x " + std::to_string(png.height);
  if (limits.width > 0 && (static_cast<int>(png.width) != limits.width ||
                           static_cast<int>(png.height) != limits.height)) {
    png_image_free(&png);
    return fail(sides + ", not the " + std::to_string(limits.width) + " x " +
                std::to_string(limits.height) + " the pack's manifest lists");
  }
  if (static_cast<size_t>(png.width) * png.height > limits.maxPixels) {
    png_image_free(&png);
    return fail(sides + " pixels, more than a picture may have (" +
                std::to_string(limits.maxPixels) + ")");
  }
  png.format = PNG_FORMAT_RGBA;
  auto img = std::make_shared<Image>();
  img->width = static_cast<int>(png.width);
  img->height = static_cast<int>(png.height);
  img->rgba.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, img->rgba.data(), 0, nullptr)) {
    std::string why = png.message;
    png_image_free(&png);
    return fail(why);
  }
  premultiply(*img);
  return img;
}

std::shared_ptr<Image> decodePngFile(const std::string& path, std::string* reason,
                                     const PictureLimits& limits) {
  FileRead r = readFileBounded(path, kPictureFile);
  if (!r.bytes) {
    if (reason) *reason = r.why;
    return nullptr;
  }
  return decodePngMemory(r.bytes->data(), r.bytes->size(), reason, limits);
}

bool writePngFile(const std::string& path, int width, int height, const uint8_t* rgba,
                  std::string* reason) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(width);
  png.height = static_cast<png_uint_32>(height);
  png.format = PNG_FORMAT_RGBA;
  // Screenshots and storyboards are written often and read rarely: speed over size.
  png.flags = PNG_IMAGE_FLAG_FAST;
  // Into memory first: libpng's own file writer removes its target when a write fails.
  png_alloc_size_t bytes = 0;
  if (!png_image_write_get_memory_size(png, bytes, 0, rgba, 0, nullptr)) {
    if (reason) *reason = png.message;
    return false;
  }
  std::string encoded(bytes, '\0');
  if (!png_image_write_to_memory(&png, encoded.data(), &bytes, 0, rgba, 0, nullptr)) {
    if (reason) *reason = png.message;
    return false;
  }
  encoded.resize(bytes);
  std::string why;
  // A picture is no store: it need not survive a power cut, and syncing each would slow a
  // storyboard down.
  if (writeFileAtomically(path, encoded, &why, {.durable = false, .makeFolder = false}))
    return true;
  if (reason) *reason = why;
  return false;
}

std::shared_ptr<Image> placeholderImage(int width, int height) {
  auto img = std::make_shared<Image>();
  img->width = width;
  img->height = height;
  // Widened to size_t before multiplying, so the byte count is not computed in int.
  img->rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Squares of 8 pixels alternate: (0, 0) sums to 0 and is magenta, while (3, 9) sums to 0 + 1
      // and is white.
      bool odd = ((x / 8) + (y / 8)) % 2;
      uint8_t* p = img->pixel(x, y);
      p[0] = 255;
      p[1] = odd ? 255 : 0;
      p[2] = 255;
      p[3] = 255;
    }
  img->opaque = true;
  return img;
}

}  // namespace engine
