// What the runner needs of a backend besides the platform services: start, real input,
// drawing and presenting a frame, reading it back, and pacing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/platform.h"
#include "runner/options.h"
#include "runner/pending_alert.h"

namespace runner {

class Backend : public engine::Platform {
 public:
  // Opens the window or the GL context. false: *error says what is missing (exit code 3).
  virtual bool start(const RunOptions& opts, std::string* error) = 0;
  // Real input that arrived since the last frame, as events in design points.
  virtual void pollInput(std::vector<ScriptEvent>& out) { (void)out; }
  virtual bool quitRequested() const { return false; }
  // Whether this frame is drawn: a window always; headless only when a screenshot is due.
  virtual bool needsDraw(bool screenshotDue) const = 0;
  virtual void beginDraw() {}
  virtual void endDraw() {}
  // Writes the frame just drawn to a PNG file; false (after one log line) when it cannot.
  virtual bool capture(const std::string& path) = 0;
  // The real clock's wait for the next frame (the frame just drawn is shown first); the virtual
  // clock does not wait.
  virtual void waitForNextFrame(double interval) { (void)interval; }
  // Shows the frame just drawn without waiting: the run's last frame.
  virtual void present() {}
  virtual void stop() {}

  // Dialogs wait here for the player (in a window) or the script's "alert" line.
  void showAlert(const engine::AlertRequest& request, std::function<void(int)> answered) override {
    alert_.open(request, std::move(answered));
  }
  PendingAlert& pendingAlert() { return alert_; }

 private:
  PendingAlert alert_;
};

}  // namespace runner
