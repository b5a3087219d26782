// The browser backend: a WebGL 1 context on the page's canvas (lost and given back by the
// browser), mouse and touch as the finger, Escape and the back gesture as the back key, page
// hidden and shown as background and foreground, Web Audio, the store in local storage, the
// in-page dialog, new tabs for web pages, the page title and the parts of the pack the page
// fetches after the start.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/backend.h"

namespace web {

class WebBackend : public runtime::Backend {
 public:
  // storeKey: the local storage item the store lives in. The page has one thread: pictures
  // decode when they are asked for, from here on.
  explicit WebBackend(std::string storeKey);
  ~WebBackend() override;

  bool start(const runtime::RunOptions& opts, std::string* error) override;
  // The canvas while the context is there. A page plays every frame it is given; headless
  // (fast) runs draw the last of each batch.
  std::optional<runtime::Surface> surface(runtime::SurfaceAsk ask) override;
  // WebGL has no program binaries.
  engine::GLFeatures glFeatures() const override { return {false}; }
  void rendererMade(const engine::GLRenderer& renderer, bool again) override;
  std::string rendererFailed(const std::string& why, bool again) override;
  void pollInput(std::vector<runtime::ScriptEvent>& out) override;
  void stop() override;
  std::unique_ptr<engine::AudioBackend> audioDevice() override;
  std::shared_ptr<engine::StoreBackend> storeKeeper() override;

  void showMessageBox(const std::string& title, const std::string& text) override;
  bool openURL(const std::string& url) override;
  void setWindowTitle(const std::string& title) override;
  const char* name() const override { return "web"; }
  // The page fetches the operations' parts of the pack while the menus show (packs.js).
  engine::PackProgress needPack(const std::string& part) override;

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
