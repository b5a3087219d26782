// The Android start-up hook: the engine's Android glue calls it once when the native library
// is loaded. Not built on the desktop; the JNI side of the host bridge (a HostLayer that looks
// each HostMethod up by class, name and signature, and the exports of
// HostCallbacks::kNativeMethods) joins it here.
#include <jni.h>

#include "GameApp.h"

extern "C" void pretend_surgery_app_init(JNIEnv* env) {
  (void)env;
  createGameApp();
}
