// The engine's glue for a phone: the run the Java side drives (start with a frame size, one
// frame, touches, the back key, background and foreground, the device language, stop), its
// services connected to the glue object, and the guard that keeps host calls to the engine's
// thread while the game runs. engine_natives.cpp exports these under the configured class.
#pragma once

#include <jni.h>

// The app's start-up hook, run once when the library is loaded (the game defines it).
extern "C" void pretend_surgery_app_init(JNIEnv* env);

namespace phone {

enum class Finger { Down, Move, Up, Cancel };
enum class AppEvent { Back, Background, Foreground };

// Keeps the VM; log lines from here on are kept for the glue object until it arrives.
void onLoad(JavaVM* vm);
// The GL context attributes the game asks for: red, green, blue, alpha, depth, stencil.
jintArray glContextAttributes(JNIEnv* env);
void setLanguage(JNIEnv* env, jstring code);
void setResourceRoot(JNIEnv* env, jstring folder);
void traceAudio(bool on);
void logTime(bool on);
// Starts the game at width x height pixels with `services` as the glue object.
bool start(JNIEnv* env, jobject services, int width, int height);
// One frame; false once the game has ended (its services are then let go).
bool step();
void touch(Finger phase, int id, float x, float y);
void event(AppEvent kind);
void stop();

// Whether a call from the Java side may touch the game now: the game is running and this is
// the thread that started it. Otherwise one log line naming `what`, and false.
bool admitCall(const char* what);

}  // namespace phone
