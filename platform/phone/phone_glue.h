// The engine's glue for a phone: the run the Java side drives (start with a frame size, a new
// GL context, a new surface size, one frame at the display's pace, touches, the back key,
// background and foreground, the device language, stop), its services connected to the glue
// object, and the hand-over that lets every call come from any thread. The game runs on the
// thread that steps it (the phone's render thread, "the game thread"); what another thread asks
// for is handed to it at its next frame, and every call into Java is made on it.
// engine_natives.cpp exports these under the configured class.
#pragma once

#include <jni.h>

#include <cstdint>
#include <functional>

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
// Starts the game at width x height pixels with `services` as the glue object; after an end
// (or a stop asked for from another thread) it begins afresh. The calling thread becomes the
// game thread.
bool start(JNIEnv* env, jobject services, int width, int height);
// A new GL context is current on the render thread: everything the game draws with is made
// again in it at the next frame.
void surfaceCreated();
// The surface is now width x height pixels: the picture keeps the frame's shape inside it.
void surfaceChanged(int width, int height);
// One frame of 1/60 s; false once the game has ended (its services are then let go).
bool step();
// The frame at display time frameTimeNanos (a monotonic clock): the game advances by the time
// since the last one in 1/60 s steps (at most a few after a stall) and draws once.
bool stepAt(int64_t frameTimeNanos);
void touch(Finger phase, int id, float x, float y);
void event(AppEvent kind);
// On the game thread the game ends now; from another thread at the game thread's next frame
// (which then answers false).
void stop();

// Runs `what` on the game thread: at once when this is it (or no game runs: then one line and
// nothing), else at the game thread's next frame. `name` names the call in log lines.
void handOver(const char* name, std::function<void()> what);

}  // namespace phone
