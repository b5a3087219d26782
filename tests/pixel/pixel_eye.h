// A player's eyes: the running scene drawn off screen at half the design's size and read back,
// and pictures of the pack found in what it shows by their pixels alone (a coarse search at a
// quarter of that, refined where it found them).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/image.h"
#include "engine/math/geometry.h"
#include "offscreen_gl.h"

namespace pixeleye {

// A picture as the screen shows it, at frame pixels: straight colour and coverage.
struct Look {
  int w = 0, h = 0;
  std::vector<float> r, g, b, a;
  float solid = 0.9f;  // the pixels compared: those at least this opaque
};

// Where a picture was found: its top-left corner in frame pixels and how well it matched
// (mean squared difference of its opaque pixels, 0 to 3).
struct Seen {
  float x = 0, y = 0;
  float score = 1e9f;
  float scale = 1;
};

class Eye {
 public:
  static constexpr int kFrameW = 384, kFrameH = 512;  // half the design's points
  // Null when no GL context can be made (*error says why).
  static std::unique_ptr<Eye> open(std::string* error);

  // Draws the running scene and keeps the frame.
  void look();
  const engine::Image& frame() const { return *frame_; }

  // The pack's picture `file` as shown on screen at `sx` by `sy` design points a picture pixel.
  static Look picture(const std::string& file, float sx, float sy);
  // The best place of `pic` whose top-left lies within `area` (frame pixels; the whole frame
  // when empty).
  Seen find(const Look& pic, engine::Rect area = {}) const;

  // Frame pixels and design points.
  static engine::Vec2 toDesign(engine::Vec2 px) { return {px.x * 2, 1024 - px.y * 2}; }
  static engine::Vec2 toFrame(engine::Vec2 pt) { return {pt.x / 2, (1024 - pt.y) / 2}; }

 private:
  Eye() = default;
  std::unique_ptr<headless::OffscreenGL> gl_;
  std::shared_ptr<engine::Image> frame_;
  Look fullFrame_, coarseFrame_;
};

}  // namespace pixeleye
