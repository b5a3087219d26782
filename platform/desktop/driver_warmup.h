// The driver's shaders made ahead: on a machine whose GL driver compiles a shader for each draw
// state the first time it is drawn (Mesa's software rasteriser: 25-40 ms each, on the frame that
// draws it), a thread of its own draws each of the game's states once in a context of its own
// with the window's sizes, so that the driver's shader cache holds them before the game needs
// them. A note in the game's cache folder names the states made for this driver: a later start
// makes only those it does not name (none, once the whole list is made).
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/application.h"

namespace desktop {

class DriverWarmup {
 public:
  // Begins on a thread (the window's context current on this one, for the driver's name). No
  // warm-up (nullptr) when the note names every state of the list, or the window's context is
  // not GL ES. noteFolder: the game's cache folder (none: no note, every start warms).
  static std::unique_ptr<DriverWarmup> begin(const engine::GLContextAttrs& sizes,
                                             engine::DrawStateList states,
                                             const std::string& noteFolder);
  // Stops after the state being drawn and waits for the thread.
  ~DriverWarmup();
  DriverWarmup(const DriverWarmup&) = delete;
  DriverWarmup& operator=(const DriverWarmup&) = delete;

  // Waits until the first frame's states are drawn, the warm-up has given up, or `limit` has
  // passed.
  void awaitFirstFrame(std::chrono::milliseconds limit);
  // The rest of the list is drawn once the first frame is out (or after two seconds).
  void firstFrameShown();

 private:
  struct Work;
  explicit DriverWarmup(std::unique_ptr<Work> work);
  std::unique_ptr<Work> work_;
};

}  // namespace desktop
