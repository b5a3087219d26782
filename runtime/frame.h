// The frame every platform draws the same way: the renderer made for the platform's GL context,
// each frame begun on its surface (cleared black, the picture in the letterboxed part of it)
// and ended with the platform's overlay on top, and screenshots of what it shows.
#pragma once

#include <memory>
#include <string>

#include "engine/render/gl_renderer.h"
#include "engine/render/texture.h"
#include "runtime/backend.h"

namespace runtime {

class Frame {
 public:
  // Makes the renderer for the context current now (it becomes the current renderer until this
  // goes), and for an off-screen surface a frame of its size; nullptr with *why.
  static std::unique_ptr<Frame> create(const Surface& surface, const std::string& programCache,
                                       engine::GLFeatures features, std::string* why);
  ~Frame();
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  engine::GLRenderer& renderer() { return *renderer_; }
  // The context this frame's renderer belongs to (Surface::context).
  unsigned context() const { return context_; }
  // Starts a frame on surface showing the director's design area in the largest part of the
  // frame's shape (frameWidth x frameHeight), bars black.
  void begin(const Surface& surface, int frameWidth, int frameHeight);
  // Ends it, with overlay (if any) drawn over the game.
  void end(engine::Node* overlay = nullptr);
  // The context went with its names: nothing of it is deleted when this goes (see
  // engine::GLRenderer::forgetContext).
  void forgetContext();
  // Writes what the frame shows (bars included) to a PNG file; false after one log line.
  bool capture(const std::string& path);

 private:
  Frame() = default;
  std::unique_ptr<engine::GLRenderer> renderer_;
  std::unique_ptr<engine::Texture> offscreen_;
  unsigned context_ = 0;
};

}  // namespace runtime
