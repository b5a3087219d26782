// The window system's connection, made before the game starts any thread of its own. Xlib
// reads its locale and compose tables one character at a time as it connects; once a process
// has a second thread, every one of those reads takes a lock, which costs the start several
// milliseconds. A window opened later uses this connection; without one it makes its own.
#pragma once

namespace desktop {

class DisplayConnection {
 public:
  // Connects when there is a display; a failure stays silent here: the window says why.
  DisplayConnection();
  ~DisplayConnection();
  DisplayConnection(const DisplayConnection&) = delete;
  DisplayConnection& operator=(const DisplayConnection&) = delete;

 private:
  bool connected_ = false;
};

// Lets go of one hold on SDL's video, and of SDL itself (its per-thread error text too) when
// nothing else of it is in use.
void releaseVideo();

}  // namespace desktop
