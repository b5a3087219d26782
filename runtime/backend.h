// The one fixed list a platform fills (the desktop window, headless, a web page, a phone): how
// it starts and stops, the surface it offers to draw on, its input in view units, its clock and
// how a frame is shown, the sound device and store it brings, and the engine::Platform services
// (message box, dialog, web page, title). The runtime does the rest for every platform alike:
// the renderer, the frame and its bars, screenshots, view units to design points, and installing
// the sound device and the store.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/core/platform.h"
#include "engine/io/store_backend.h"
#include "engine/math/geometry.h"
#include "engine/render/gl_renderer.h"
#include "runtime/options.h"
#include "runtime/pending_alert.h"

namespace engine {
class Node;
}

namespace runtime {

// What a frame is drawn on.
struct Surface {
  uint32_t framebuffer = 0;   // 0: the window's own
  int width = 0, height = 0;  // its pixels
  bool offscreen = false;     // nothing to show it on: the runtime draws into a frame of its own
  // Changes when the GL context is a new one (the old one's names are gone): the runtime then
  // makes its renderer again.
  unsigned context = 0;
};

// When the runtime asks for the surface: right after start (a platform whose context comes
// and goes says none), or for a frame (a picture is due or not).
enum class SurfaceAsk { AtStart, Frame, FrameWithPicture };

class Backend : public engine::Platform {
 public:
  // Opens the window or the context. false: *error says what is missing (exit code 3).
  virtual bool start(const RunOptions& opts, std::string* error) = 0;
  // The surface to draw on; none: nothing is drawn (no context now, or headless with no picture
  // due).
  virtual std::optional<Surface> surface(SurfaceAsk ask) = 0;
  // What the GL context can do beyond GL ES 2 (program binaries).
  virtual engine::GLFeatures glFeatures() const { return {}; }
  // The renderer for the surface is made (`again`: for a new context), or could not be: the
  // text returned is the start's error then, and logged when it came again (empty: nothing).
  virtual void rendererMade(const engine::GLRenderer& renderer, bool again) {
    (void)renderer, (void)again;
  }
  virtual std::string rendererFailed(const std::string& why, bool again) {
    (void)again;
    return "no usable GL context: " + why;
  }
  // Drawn over the game in every frame (a dialog the platform draws itself); none by default.
  virtual engine::Node* overlay() { return nullptr; }

  // Real input that arrived since the last frame: touches in view units (origin top-left, y
  // down), the other events as they are.
  virtual void pollInput(std::vector<ScriptEvent>& out) { (void)out; }
  // The view touches are measured in; none: a view of the frame's size.
  virtual std::optional<engine::Size> viewSize() const { return std::nullopt; }
  virtual bool quitRequested() const { return false; }
  // The real clock's wait for the next frame (the frame just drawn is shown first); the virtual
  // clock does not wait.
  virtual void waitForNextFrame(double interval) { (void)interval; }
  // Shows the frame just drawn without waiting: the run's last frame.
  virtual void present() {}
  virtual void stop() {}

  // The sound device and the store this platform brings; none: the runtime's own (sound kept
  // but silent, the store in its file).
  virtual std::unique_ptr<engine::AudioBackend> audioDevice() { return nullptr; }
  virtual std::shared_ptr<engine::StoreBackend> storeKeeper() { return nullptr; }

  // Dialogs wait here for the player (in a window) or the script's "alert" line.
  void showAlert(const engine::AlertRequest& request, std::function<void(int)> answered) override {
    alert_.open(request, std::move(answered));
  }
  void setWindowTitle(const std::string& title) override { (void)title; }
  PendingAlert& pendingAlert() { return alert_; }

 private:
  PendingAlert alert_;
};

}  // namespace runtime
