// The eyes' search: both pictures reduced by four, every place tried there, the best few tried
// again at full size round where they were.
#include "pixel_eye.h"

#include <algorithm>
#include <cmath>

#include "engine/io/image_decoder.h"

namespace pixeleye {

namespace {

constexpr int kCoarse = 4;

// A w x h look whose cell (x, y) is the coverage-weighted mean of straight colour over the
// source box box(x, y) gives (x0, x1, y0, y1, ends excluded).
template <class Box>
Look averaged(const Look& in, int w, int h, Box box) {
  Look out;
  out.solid = in.solid;
  out.w = w;
  out.h = h;
  const size_t n = static_cast<size_t>(w) * h;
  out.r.assign(n, 0);
  out.g.assign(n, 0);
  out.b.assign(n, 0);
  out.a.assign(n, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const auto [x0, x1, y0, y1] = box(x, y);
      float r = 0, g = 0, b = 0, a = 0;
      for (int j = y0; j < y1; ++j)
        for (int i = x0; i < x1; ++i) {
          const size_t s = static_cast<size_t>(j) * in.w + i;
          r += in.r[s] * in.a[s];
          g += in.g[s] * in.a[s];
          b += in.b[s] * in.a[s];
          a += in.a[s];
        }
      const size_t d = static_cast<size_t>(y) * w + x;
      out.a[d] = a / static_cast<float>((x1 - x0) * (y1 - y0));
      if (a > 0) {
        out.r[d] = r / a;
        out.g[d] = g / a;
        out.b[d] = b / a;
      }
    }
  return out;
}

struct Span {
  int x0, x1, y0, y1;
};

// Box-averaged reduction of straight colour by `k` (coverage weighted).
Look reduce(const Look& in, int k) {
  return averaged(in, std::max(1, in.w / k), std::max(1, in.h / k), [k](int x, int y) {
    return Span{x * k, x * k + k, y * k, y * k + k};
  });
}

Look fromImage(const engine::Image& img) {
  Look l;
  l.w = img.width;
  l.h = img.height;
  const size_t n = static_cast<size_t>(l.w) * l.h;
  l.r.resize(n);
  l.g.resize(n);
  l.b.resize(n);
  l.a.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* p = &img.rgba[i * 4];
    const float a = p[3] / 255.0f;
    l.a[i] = a;
    if (a > 0) {
      l.r[i] = p[0] / 255.0f / a;
      l.g[i] = p[1] / 255.0f / a;
      l.b[i] = p[2] / 255.0f / a;
    }
  }
  return l;
}

// The solid pixels of a picture: where each lies in it.
struct Solid {
  int i, j;
  size_t p;
};

std::vector<Solid> solidPixels(const Look& pic) {
  std::vector<Solid> out;
  for (int j = 0; j < pic.h; ++j)
    for (int i = 0; i < pic.w; ++i) {
      const size_t p = static_cast<size_t>(j) * pic.w + i;
      if (pic.a[p] >= pic.solid) out.push_back({i, j, p});
    }
  return out;
}

// Mean squared difference of `pic`'s solid pixels placed at (x, y) of `on`, counting only
// those inside it; a place that shows too little of the picture does not count.
float difference(const Look& pic, const std::vector<Solid>& solid, const Look& on, int x, int y) {
  double sum = 0;
  int n = 0;
  for (const Solid& s : solid) {
    const int fx = x + s.i, fy = y + s.j;
    if (fx < 0 || fy < 0 || fx >= on.w || fy >= on.h) continue;
    const size_t f = static_cast<size_t>(fy) * on.w + fx;
    const float dr = pic.r[s.p] - on.r[f], dg = pic.g[s.p] - on.g[f], db = pic.b[s.p] - on.b[f];
    sum += dr * dr + dg * dg + db * db;
    ++n;
  }
  if (n == 0 || n * 2 < static_cast<int>(solid.size())) return 1e9f;
  return static_cast<float>(sum / n);
}

}  // namespace

std::unique_ptr<Eye> Eye::open(std::string* error) {
  std::unique_ptr<Eye> eye(new Eye);
  eye->gl_ = headless::OffscreenGL::create(kFrameW, kFrameH, error);
  if (!eye->gl_) return nullptr;
  return eye;
}

void Eye::look() {
  gl_->drawFrame();
  frame_ = gl_->readFrame();
  fullFrame_ = fromImage(*frame_);
  coarseFrame_ = reduce(fullFrame_, kCoarse);
}

Look Eye::picture(const std::string& file, float sx, float sy) {
  std::string why;
  auto img = engine::decodePngFile(std::string(PS_SOURCE_DIR) + "/assets/DATA/" + file, &why);
  if (!img) return {};
  const Look src = fromImage(*img);
  // Frame pixels are two design points.
  const int w = std::max(1, static_cast<int>(std::lround(src.w * sx / 2)));
  const int h = std::max(1, static_cast<int>(std::lround(src.h * sy / 2)));
  return averaged(src, w, h, [&src, w, h](int x, int y) {
    const int x0 = x * src.w / w, y0 = y * src.h / h;
    return Span{x0, std::max(x0 + 1, (x + 1) * src.w / w), y0,
                std::max(y0 + 1, (y + 1) * src.h / h)};
  });
}

Seen Eye::find(const Look& pic, engine::Rect area) const {
  Seen best;
  if (pic.w == 0 || !frame_) return best;
  if (area.size.width <= 0) area = engine::Rect(-pic.w / 2.0f, -pic.h / 2.0f, kFrameW, kFrameH);
  const Look small = reduce(pic, kCoarse);
  const std::vector<Solid> smallSolid = solidPixels(small), fullSolid = solidPixels(pic);
  struct Place {
    int x, y;
    float score;
  };
  std::vector<Place> places;
  const int cx0 = static_cast<int>(std::floor(area.getMinX() / kCoarse));
  const int cx1 = static_cast<int>(std::ceil(area.getMaxX() / kCoarse));
  const int cy0 = static_cast<int>(std::floor(area.getMinY() / kCoarse));
  const int cy1 = static_cast<int>(std::ceil(area.getMaxY() / kCoarse));
  for (int y = cy0; y <= cy1; ++y)
    for (int x = cx0; x <= cx1; ++x)
      places.push_back({x, y, difference(small, smallSolid, coarseFrame_, x, y)});
  const size_t keep = std::min<size_t>(3, places.size());
  std::partial_sort(places.begin(), places.begin() + keep, places.end(),
                    [](const Place& a, const Place& b) { return a.score < b.score; });
  const Look& full = fullFrame_;
  for (size_t k = 0; k < keep; ++k)
    for (int y = places[k].y * kCoarse - kCoarse; y <= places[k].y * kCoarse + kCoarse; ++y)
      for (int x = places[k].x * kCoarse - kCoarse; x <= places[k].x * kCoarse + kCoarse; ++x) {
        const float s = difference(pic, fullSolid, full, x, y);
        if (s < best.score) best = {static_cast<float>(x), static_cast<float>(y), s};
      }
  return best;
}

}  // namespace pixeleye
