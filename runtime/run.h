// The main loop shared by the window and the headless runner: launch, then per frame the due
// script events and real input, one step of logic on the 1/60 s clock, drawing, screenshots.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/application.h"
#include "runtime/backend.h"
#include "runtime/options.h"

namespace runtime {

inline constexpr double kFrameInterval = 1.0 / 60.0;
// The exit code of a run whose --record file could not be written at its end.
inline constexpr int kExitOutputLost = 5;

struct RunHooks {
  // Before each frame's events and logic, with the game time the frame reaches.
  std::function<void(double time)> onFrame;
  // After the engine is set up (store, files, audio) and before launch.
  std::function<void()> beforeLaunch;
  // After each frame is drawn (the storyboard takes its pictures here).
  std::function<void(double time)> afterDraw;
};

// The run in three calls, for hosts that drive the frames themselves (a phone's render thread,
// the browser's animation frames): start, then one step per frame until it says the run is
// over, then stop. Between steps such a host hands its input over with deliver() or touch().
// run() below is the same three for hosts that own their loop.
class RunLoop {
 public:
  RunLoop(engine::Application& app, Backend& backend, RunOptions& opts, const RunHooks& hooks);
  ~RunLoop();
  // Sets the engine up and launches the app. -1: go on stepping; otherwise the run is over
  // and this is the process exit code.
  int start();
  // One frame on the 1/60 s clock: events, logic, drawing, screenshots. false: the run is over
  // (--until, the app's end, or the window closing); call stop().
  bool step();
  // `frames` frames of logic (0 or more: a display faster than 60 Hz draws between them), then
  // one drawing of where they got to. false as for step().
  bool advance(int frames);
  // Whether the last step drew its frame (it does not when the player quit first).
  bool drewLastFrame() const;
  // Ends the run (the recording put in place); returns the process exit code: 0, or
  // kExitOutputLost after one line when the recording could not be written. Safe to call twice.
  int stop();
  bool running() const;
  // The game time the last step reached.
  double time() const;

  // An event from the host, delivered at once (touches in design points); recorded like real
  // input. Ignored with one log line when the run is not going.
  void deliver(ScriptEvent e);
  // A touch in view pixels (origin top-left, y down) as a phone reports it.
  void touch(ScriptEvent::Type type, int finger, float x, float y);

  struct State;

 private:
  std::unique_ptr<State> s_;
};

// Sets the engine up from opts, launches app and runs until --until, the app's end or the
// window closing. Returns the process exit code.
int run(engine::Application& app, Backend& backend, RunOptions& opts, const RunHooks& hooks = {});

// For hooks that want a screenshot of the next drawn frame.
void requestCapture(const std::string& path);

}  // namespace runtime
