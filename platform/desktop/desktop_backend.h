// The desktop backend: an SDL2 window with a GL context, mouse and touch as the touch, the
// back key, background and foreground, SDL2_mixer sound, the real clock at the frame interval,
// SDL's message boxes for dialogs and the user's browser for web pages. The window keeps the
// frame's shape (bars), toggles full screen on F11 and Alt+Enter, and reports its size and
// full-screen choice for next time. The keys and gamepads (SDL's game controllers) move a
// pointer drawn over the game; with switch scanning one key plays.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/switch_scan.h"
#include "desktop/window_prefs.h"
#include "runtime/backend.h"

namespace desktop {

class DesktopBackend : public runtime::Backend {
 public:
  explicit DesktopBackend(WindowPrefs prefs = {});
  ~DesktopBackend() override;

  bool start(const runtime::RunOptions& opts, std::string* error) override;
  // The window's drawable, every frame.
  std::optional<runtime::Surface> surface(runtime::SurfaceAsk ask) override;
  void rendererMade(const engine::GLRenderer& renderer, bool again) override;
  // The in-game dialog while one is open.
  engine::Node* overlay() override;
  void pollInput(std::vector<runtime::ScriptEvent>& out) override;
  std::optional<engine::Size> viewSize() const override;
  bool quitRequested() const override;
  // Shows the frame just drawn (after any capture has read it), then waits for the next one.
  void waitForNextFrame(double interval) override;
  void present() override;
  void stop() override;
  // SDL2_mixer, opened on a thread of its own once the first frame shows.
  std::unique_ptr<engine::AudioBackend> audioDevice() override;

  void showMessageBox(const std::string& title, const std::string& text) override;
  bool openURL(const std::string& url) override;
  void setWindowTitle(const std::string& title) override;
  const char* name() const override { return "desktop"; }

  // True while the sound device is still opening after the backend stopped (a slow sound
  // server): the process can end without waiting for it.
  static bool soundStillOpening();

  // The window's icon, straight RGBA rows top to bottom; kept for a window opened later.
  void setIcon(int width, int height, std::vector<unsigned char> rgba);
  // Click-to-carry for the mouse (see sdl_input.h), and where it applies, asked before each
  // frame's input (none: everywhere).
  void setClickToCarry(bool on, std::function<bool()> where = {});
  // Switch scanning (see switch_scan.h): `targets` says, before each frame's input, what the
  // game offers now.
  void setSwitchScanning(bool on, std::function<ScanTargets()> targets);
  // What to open with next time: the last windowed size and whether it was full screen.
  WindowPrefs windowPrefs() const;

  struct State;

 private:
  void followAlert(std::vector<runtime::ScriptEvent>& out);
  void moveThePointer(std::vector<runtime::ScriptEvent>& out);
  std::unique_ptr<State> s_;
};

}  // namespace desktop
