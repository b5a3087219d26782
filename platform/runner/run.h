// The main loop shared by the window and the headless runner: launch, then per frame the due
// script events and real input, one step of logic on the 1/60 s clock, drawing, screenshots.
#pragma once

#include <functional>
#include <string>

#include "engine/core/application.h"
#include "runner/backend.h"
#include "runner/options.h"

namespace runner {

inline constexpr double kFrameInterval = 1.0 / 60.0;

struct RunHooks {
  // Before each frame's events and logic, with the game time the frame reaches.
  std::function<void(double time)> onFrame;
  // After the engine is set up (store, files, audio) and before launch.
  std::function<void()> beforeLaunch;
  // After each frame is drawn (the storyboard takes its pictures here).
  std::function<void(double time)> afterDraw;
};

// Sets the engine up from opts, launches app and runs until --until, the app's end or the
// window closing. Returns the process exit code.
int run(engine::Application& app, Backend& backend, RunOptions& opts, const RunHooks& hooks = {});

// For hooks that want a screenshot of the next drawn frame.
void requestCapture(const std::string& path);

}  // namespace runner
