// The GL driver made ready on a thread of its own while the window opens. Opening the window
// (X11, GLX) and loading and setting up the driver and its shader compiler each take tens of
// milliseconds; a context of the warm-up's own (EGL, no surface) does the second while the main
// thread does the first, and is held until the window's context has built its shader, so the
// compiler it set up is still there to use. Where there is no such context nothing is lost: the
// window's context does the work as before.
#pragma once

#include <future>
#include <thread>

namespace desktop {

class DriverWarmUp {
 public:
  DriverWarmUp();  // starts the thread
  // Lets the thread give its context up; call once the window's renderer exists.
  void release();
  // Waits for the thread, releasing it first if need be.
  ~DriverWarmUp();
  DriverWarmUp(const DriverWarmUp&) = delete;
  DriverWarmUp& operator=(const DriverWarmUp&) = delete;

 private:
  std::promise<void> released_;
  bool releasedOnce_ = false;
  std::thread thread_;
};

}  // namespace desktop
