// The engine's glue for a phone: the library's load hook, the native methods the Java side
// drives the game with (start with a frame size, one frame, touches, the back key, background
// and foreground, the device language, stop), and the guard that keeps host calls to the
// engine's thread while the game runs.
#pragma once

#include <jni.h>

// The app's start-up hook, run once when the library is loaded (the game defines it).
extern "C" void pretend_surgery_app_init(JNIEnv* env);

namespace phone {

// Whether a call from the Java side may touch the game now: the game is running and this is
// the thread that started it. Otherwise one log line naming `what`, and false.
bool admitCall(const char* what);

}  // namespace phone
