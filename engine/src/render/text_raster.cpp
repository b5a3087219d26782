// Text layout and rasterising: UTF-8 in, lines broken at newlines (and at spaces to fit a
// given width), advances with kerning, glyph coverage blended into one image.
#include "render/text_raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/io/image_decoder.h"
#include "engine/log.h"
#include "render/font_finder.h"

namespace engine {
namespace {

// Turns a text request into an image of white glyphs whose coverage fills all four channels. The
// request's font is found and its cached face sized, then the text is decoded, split into lines
// and measured, which settles the box; only then is the image allocated and each glyph rendered
// into it. Widths and pen positions are in 1/64 pixel until a glyph is placed. The face is shared
// between calls and carries the current pixel size, so that size must be set before anything is
// measured or drawn.
FT_Library library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) log("label: FreeType does not start; text is not drawn");
    return l;
  }();
  return lib;
}

// A font given as bytes is read from them, which the face keeps for as long as it lives.
FT_Face face(const FontFile& f) {
  static std::map<std::pair<std::string, int>, FT_Face> faces;
  static std::vector<std::shared_ptr<const std::vector<uint8_t>>> kept;
  auto key = std::make_pair(f.path, f.index);
  if (auto it = faces.find(key); it != faces.end()) return it->second;
  FT_Face fc = nullptr;
  // Stays nonzero when FreeType did not start, so that case takes the failure path below too.
  int rc = -1;
  if (library() && f.bytes) {
    rc = FT_New_Memory_Face(library(), f.bytes->data(), static_cast<FT_Long>(f.bytes->size()),
                            f.index, &fc);
    if (rc == 0) kept.push_back(f.bytes);
  } else if (library()) {
    rc = FT_New_Face(library(), f.path.c_str(), f.index, &fc);
  }
  if (rc != 0) {
    log("label: font file \"%s\" cannot be read", f.path.c_str());
    fc = nullptr;
  }
  // A failure is cached as null as well, so an unreadable font is tried and logged once, not on
  // every request.
  faces[key] = fc;
  return fc;
}

// A byte that starts no valid sequence reads as U+FFFD.
std::vector<char32_t> decodeUtf8(const std::string& s) {
  static constexpr unsigned char kLeadMask[] = {0x7f, 0x1f, 0x0f, 0x07};
  std::vector<char32_t> out;
  size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80             ? 0
                : (b & 0xe0) == 0xc0 ? 1
                : (b & 0xf0) == 0xe0 ? 2
                : (b & 0xf8) == 0xf0 ? 3
                                     : -1;
    // Rejects a sequence cut off by the end of the string, and keeps extra = -1 from indexing
    // kLeadMask.
    bool ok = extra >= 0 && i + static_cast<size_t>(extra) < s.size();
    char32_t cp = ok ? (b & kLeadMask[extra]) : 0;
    for (int k = 1; ok && k <= extra; ++k) {
      auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      ok = (c & 0xc0) == 0x80;
      // Each continuation byte adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
      cp = (cp << 6) | (c & 0x3f);
    }
    out.push_back(ok ? cp : U'\uFFFD');
    // After a bad sequence only one byte is skipped, so a valid character right behind it is still
    // read: E2 41 gives U+FFFD, then "A".
    i += ok ? static_cast<size_t>(extra) + 1 : 1;
  }
  return out;
}

// Pen advances of one line in 26.6 fixed point, one per character, kerning included.
std::vector<long> advances(FT_Face f, const std::vector<char32_t>& line) {
  std::vector<long> adv(line.size(), 0);
  FT_UInt prev = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    FT_UInt g = FT_Get_Char_Index(f, line[i]);
    long k = 0;
    if (prev && g && FT_HAS_KERNING(f)) {
      FT_Vector kv{};
      if (FT_Get_Kerning(f, prev, g, FT_KERNING_DEFAULT, &kv) == 0) k = kv.x;
    }
    if (FT_Load_Glyph(f, g, FT_LOAD_DEFAULT) == 0) adv[i] = f->glyph->advance.x;
    // Kerning belongs to the gap before this glyph, so it is added to the previous character's
    // advance; the pen is then already right when this one is drawn.
    if (i > 0) adv[i - 1] += k;
    prev = g;
  }
  return adv;
}

long sum(const std::vector<long>& v, size_t from, size_t to) {
  long s = 0;
  for (size_t i = from; i < to; ++i) s += v[i];
  return s;
}

// Splits at newlines, then breaks a line that is wider than maxWidth (26.6; 0: no limit) at
// its last space that fits.
std::vector<std::vector<char32_t>> layoutLines(FT_Face f, const std::vector<char32_t>& text,
                                               long maxWidth) {
  std::vector<std::vector<char32_t>> lines(1);
  for (char32_t c : text) {
    if (c == U'\n')
      lines.emplace_back();
    else if (c != U'\r')
      lines.back().push_back(c);
  }
  if (maxWidth <= 0) return lines;
  std::vector<std::vector<char32_t>> out;
  for (auto& line : lines) {
    auto adv = advances(f, line);
    size_t start = 0;
    // With 10-pixel characters and a 30-pixel limit, "ab cd" measures 50; three characters fit,
    // the last being the space at index 2, so "ab" is emitted and "cd" starts at 3.
    while (start < line.size() && sum(adv, start, line.size()) > maxWidth) {
      size_t brk = std::string::npos;
      long w = 0;
      for (size_t i = start; i < line.size() && w + adv[i] <= maxWidth; ++i) {
        w += adv[i];
        if (line[i] == U' ') brk = i;
      }
      // Without a usable space the loop must end here; what remains becomes one line, even if
      // wider than maxWidth.
      if (brk == std::string::npos || brk == start) break;
      out.emplace_back(line.begin() + static_cast<long>(start),
                       line.begin() + static_cast<long>(brk));
      start = brk + 1;
    }
    out.emplace_back(line.begin() + static_cast<long>(start), line.end());
  }
  return out;
}

void blitGlyph(Image& img, const FT_Bitmap& bm, int left, int top) {
  for (unsigned r = 0; r < bm.rows; ++r) {
    int y = top + static_cast<int>(r);
    if (y < 0 || y >= img.height) continue;
    const unsigned char* src = bm.buffer + static_cast<long>(r) * bm.pitch;
    for (unsigned c = 0; c < bm.width; ++c) {
      int x = left + static_cast<int>(c);
      if (x < 0 || x >= img.width) continue;
      uint8_t* px = img.pixel(x, y);
      // Taking the larger coverage keeps a glyph's empty margin from erasing a neighbour it
      // overlaps. Equal channels make the pixel premultiplied white.
      uint8_t v = std::max(px[3], src[c]);
      px[0] = px[1] = px[2] = px[3] = v;
    }
  }
}

// With 10 pixels of room the modes 0, 1 and other give 0, 5 and 10. Room is negative when the text
// exceeds the box; the offset then is too, and blitGlyph clips what falls outside.
float alignOffset(float room, int mode) {
  return mode == 0 ? 0 : mode == 1 ? room / 2 : room;
}

}  // namespace

RasterText rasterizeText(const TextRequest& req) {
  RasterText out;
  // The early return for a missing font or empty text hands back the requested dimensions with no
  // image.
  out.box = req.dimensions;
  auto font = findSystemFont(req.font);
  FT_Face f = font ? face(*font) : nullptr;
  if (!f || req.text.empty()) return out;
  auto px = static_cast<FT_UInt>(std::clamp(std::lround(req.size), 1L, 1000L));
  FT_Set_Pixel_Sizes(f, 0, px);
  long maxWidth = req.dimensions.width > 0 ? std::lround(req.dimensions.width * 64) : 0;
  auto lines = layoutLines(f, decodeUtf8(req.text), maxWidth);
  std::vector<std::vector<long>> adv;
  long widest = 0;
  for (auto& l : lines) {
    // Measured again per final line, because layoutLines returns characters only; the drawing loop
    // reuses these advances.
    adv.push_back(advances(f, l));
    widest = std::max(widest, sum(adv.back(), 0, l.size()));
  }
  float lineHeight = std::ceil(static_cast<float>(f->size->metrics.height) / 64);
  float ascender = std::ceil(static_cast<float>(f->size->metrics.ascender) / 64);
  float textH = lineHeight * static_cast<float>(lines.size());
  // A requested width or height wins over the measured one; 0 means fit the text.
  float w =
      req.dimensions.width > 0 ? req.dimensions.width : std::ceil(static_cast<float>(widest) / 64);
  float h = req.dimensions.height > 0 ? req.dimensions.height : textH;
  w = std::min(w, static_cast<float>(kMaxImageSide));
  h = std::min(h, static_cast<float>(kMaxImageSide));
  out.box = {w, h};
  if (w < 1 || h < 1) return out;

  auto img = std::make_shared<Image>();
  // The box may be fractional while the image is whole: a width of 99.5 gets 100 pixels.
  img->width = static_cast<int>(std::ceil(w));
  img->height = static_cast<int>(std::ceil(h));
  img->rgba.assign(static_cast<size_t>(img->width) * img->height * 4, 0);
  float top = alignOffset(h - textH, static_cast<int>(req.v));
  for (size_t li = 0; li < lines.size(); ++li) {
    float lineW = static_cast<float>(sum(adv[li], 0, lines[li].size())) / 64;
    long pen = std::lround(alignOffset(w - lineW, static_cast<int>(req.h)) * 64);
    int baseline = static_cast<int>(top + lineHeight * static_cast<float>(li) + ascender);
    for (size_t i = 0; i < lines[li].size(); ++i) {
      if (FT_Load_Char(f, lines[li][i], FT_LOAD_RENDER) == 0) {
        const FT_GlyphSlot g = f->glyph;
        // The shift drops the pen's fraction, so 100 (1.5625 pixels) lands in column 1. bitmap_top
        // counts upwards from the baseline while rows grow downwards, hence the subtraction.
        blitGlyph(*img, g->bitmap, static_cast<int>(pen >> 6) + g->bitmap_left,
                  baseline - g->bitmap_top);
      }
      // Advances even when the glyph could not be rendered, so the rest of the line keeps its
      // measured place.
      pen += adv[li][i];
    }
  }
  out.image = img;
  return out;
}

}  // namespace engine
