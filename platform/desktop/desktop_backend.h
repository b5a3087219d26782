// The desktop backend: an SDL2 window with a GL context, mouse and touch as the touch, the
// back key, background and foreground, SDL2_mixer sound, the real clock at the frame interval,
// SDL's message boxes for dialogs and the user's browser for web pages.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runner/backend.h"

namespace desktop {

class DesktopBackend : public runner::Backend {
 public:
  DesktopBackend();
  ~DesktopBackend() override;

  bool start(const runner::RunOptions& opts, std::string* error) override;
  void pollInput(std::vector<runner::ScriptEvent>& out) override;
  bool quitRequested() const override;
  bool needsDraw(bool) const override { return true; }
  void beginDraw() override;
  void endDraw() override;
  bool capture(const std::string& path) override;
  // Shows the frame just drawn (after any capture has read it), then waits for the next one.
  void waitForNextFrame(double interval) override;
  void stop() override;

  void showMessageBox(const std::string& title, const std::string& text) override;
  bool openURL(const std::string& url) override;
  void setWindowTitle(const std::string& title) override;
  const char* name() const override { return "desktop"; }

  struct State;

 private:
  std::unique_ptr<State> s_;
};

}  // namespace desktop
