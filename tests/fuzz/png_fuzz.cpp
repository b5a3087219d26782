// Fuzz target: PNG bytes through the game's decoder, then through libpng's simplified API in
// another output format, as any picture in a pack could be.
#include <png.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/io/image_decoder.h"

namespace {
// Formats the game does not ask for, so the fuzzer reaches libpng's other conversions too.
constexpr png_uint_32 kFormats[] = {PNG_FORMAT_GRAY,  PNG_FORMAT_GA,          PNG_FORMAT_RGB,
                                    PNG_FORMAT_BGRA,  PNG_FORMAT_LINEAR_RGB_ALPHA,
                                    PNG_FORMAT_AG};
constexpr size_t kMaxPixelsBytes = size_t{64} << 20;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string why;
  auto img = engine::decodePngMemory(data, size, &why);
  if (img && img->rgba.size() != static_cast<size_t>(img->width) * img->height * 4) __builtin_trap();

  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, data, size)) return 0;
  png.format = kFormats[size % std::size(kFormats)];
  if (PNG_IMAGE_SIZE(png) == 0 || PNG_IMAGE_SIZE(png) > kMaxPixelsBytes) {
    png_image_free(&png);
    return 0;
  }
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
  png_color background{40, 80, 120};
  if (!png_image_finish_read(&png, &background, pixels.data(), 0, nullptr)) png_image_free(&png);
  return 0;
}
