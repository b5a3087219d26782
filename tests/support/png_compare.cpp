// png_compare A B [X Y W H]: whether picture A shows what picture B shows, with the golden
// pictures' tolerance (every channel within 10, save at most 0.5 % of the pixels). With a box,
// B is compared with that part of A, and the rest of A must be black (a letterboxed surface's
// bars). Exit code 0 when it does, 1 with the reason when not, 2 when a picture cannot be read.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/io/image_decoder.h"

namespace {
constexpr int kTolerance = 10;
constexpr double kOutliers = 0.005;

int channelDiff(const uint8_t* a, const uint8_t* b) {
  int most = 0;
  for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(int{a[c]} - int{b[c]}));
  return most;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 7) {
    std::fprintf(stderr, "usage: png_compare A B [X Y W H]\n");
    return 2;
  }
  std::string why;
  auto a = engine::decodePngFile(argv[1], &why);
  auto b = a ? engine::decodePngFile(argv[2], &why) : nullptr;
  if (!a || !b) {
    std::fprintf(stderr, "png_compare: %s\n", why.c_str());
    return 2;
  }
  int x0 = 0, y0 = 0, w = a->width, h = a->height;
  if (argc == 7) {
    x0 = std::atoi(argv[3]);
    y0 = std::atoi(argv[4]);
    w = std::atoi(argv[5]);
    h = std::atoi(argv[6]);
  }
  if (w != b->width || h != b->height || x0 < 0 || y0 < 0 || x0 + w > a->width ||
      y0 + h > a->height) {
    std::fprintf(stderr, "png_compare: %dx%d at (%d, %d) of a %dx%d picture against %dx%d\n", w, h,
                 x0, y0, a->width, a->height, b->width, b->height);
    return 1;
  }
  long bad = 0, barsLit = 0;
  for (int y = 0; y < a->height; ++y)
    for (int x = 0; x < a->width; ++x) {
      const uint8_t* pa = a->pixel(x, y);
      bool inside = x >= x0 && y >= y0 && x < x0 + w && y < y0 + h;
      if (!inside) {
        if (pa[0] > kTolerance || pa[1] > kTolerance || pa[2] > kTolerance) ++barsLit;
        continue;
      }
      if (channelDiff(pa, b->pixel(x - x0, y - y0)) > kTolerance) ++bad;
    }
  long pixels = static_cast<long>(w) * h;
  if (bad > static_cast<long>(kOutliers * static_cast<double>(pixels)) || barsLit > 0) {
    std::fprintf(stderr, "png_compare: %ld of %ld pixels differ; %ld bar pixels are not black\n",
                 bad, pixels, barsLit);
    return 1;
  }
  std::printf("png_compare: the same picture (%ld of %ld pixels off by more than %d)\n", bad,
              pixels, kTolerance);
  return 0;
}
