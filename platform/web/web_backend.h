// The browser backend: a WebGL 1 context on the page's canvas, mouse and touch as the finger,
// Escape and the back gesture as the back key, page hidden and shown as background and
// foreground, the in-page dialog, new tabs for web pages and the page title.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runner/backend.h"

namespace web {

class WebBackend : public runner::Backend {
 public:
  WebBackend();
  ~WebBackend() override;

  bool start(const runner::RunOptions& opts, std::string* error) override;
  void pollInput(std::vector<runner::ScriptEvent>& out) override;
  // A page plays every frame it is given; headless (fast) runs draw the last of each batch.
  bool needsDraw(bool screenshotDue) const override;
  void beginDraw() override;
  void endDraw() override;
  bool capture(const std::string& path) override;
  void stop() override;

  void showMessageBox(const std::string& title, const std::string& text) override;
  bool openURL(const std::string& url) override;
  void setWindowTitle(const std::string& title) override;
  const char* name() const override { return "web"; }

  // Headless runs step many frames per animation frame; the page loop marks the last.
  void setDrawThisFrame(bool draw) { drawThisFrame_ = draw; }
  bool contextLost() const;
  // Waits until the GPU has drawn the frame (a one-pixel read), for the frame-time figure.
  void waitForDrawing();

  struct State;

 private:
  void showOrAnswerAlert();
  std::unique_ptr<State> s_;
  bool drawThisFrame_ = true;
};

}  // namespace web
