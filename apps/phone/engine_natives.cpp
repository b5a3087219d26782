// The library's load hook and the engine's native methods, exported under JNI's names for the
// configured EngineGlue class; each hands over to phone_glue.
#include <jni.h>

#include "engine_glue_class.h"
#include "phone/jni_support.h"
#include "phone/phone_glue.h"

using phone::AppEvent;
using phone::Finger;

extern "C" {

// Receives the calls Java makes into the engine and passes them to the phone functions, converting
// JNI types where needed. JNI_OnLoad runs when the library is loaded and sets up the VM and the
// app before the other entry points can be reached. After that each method is a thin step with no
// state of its own: settings, start and stop, frames, surface changes, touches and app events.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  phone::onLoad(vm);
  JNIEnv* env = jnisupport::env();
  // JNI_ERR makes the VM refuse the library, so loading it fails on the Java side.
  if (!env) return JNI_ERR;
  // Done inside the load hook because FindClass sees the app's own classes here, which it does not
  // on a thread attached from native code.
  pretend_surgery_app_init(env);
  // Tells the VM which JNI version the library needs; a version it does not support fails the
  // load.
  return JNI_VERSION_1_6;
}

JNIEXPORT jintArray JNICALL PS_JNI_ENGINE_GLUE(glContextAttributes)(JNIEnv* env, jclass) {
  return phone::glContextAttributes(env);
}
JNIEXPORT void JNICALL PS_JNI_ENGINE_GLUE(setLanguage)(JNIEnv* env, jclass, jstring code) {
  phone::setLanguage(env, code);
}
JNIEXPORT void JNICALL PS_JNI_ENGINE_GLUE(setResourceRoot)(JNIEnv* env, jclass, jstring folder) {
  phone::setResourceRoot(env, folder);
}
JNIEXPORT void JNICALL PS_JNI_ENGINE_GLUE(traceAudio)(JNIEnv*, jclass, jboolean on) {
  phone::traceAudio(on == JNI_TRUE);
}
JNIEXPORT void JNICALL PS_JNI_ENGINE_GLUE(logTime)(JNIEnv*, jclass, jboolean on) {
  phone::logTime(on == JNI_TRUE);
}
JNIEXPORT jboolean JNICALL PS_JNI_ENGINE_GLUE(start)(JNIEnv* env, jclass, jobject services,
                                                     jint width, jint height) {
  // Java needs a jboolean, so the C++ bool is turned into JNI's own constants.
  return phone::start(env, services, width, height) ? JNI_TRUE : JNI_FALSE;
}
// step is overloaded, so both carry JNI's long names (the short one would bind either).
JNIEXPORT jboolean JNICALL PS_JNI_ENGINE_GLUE(step__)(JNIEnv*, jclass) {
  return phone::step() ? JNI_TRUE : JNI_FALSE;
}
// The J is JNI's code for a long, so this binds to step(long), while the bare step__ binds to
// step().
JNIEXPORT jboolean JNICALL PS_JNI_ENGINE_GLUE(step__J)(JNIEnv*, jclass, jlong frameTimeNanos) {
  return phone::stepAt(static_cast<int64_t>(frameTimeNanos)) ? JNI_TRUE : JNI_FALSE;
}
JNIEXPORT void JNICALL PS_JNI_ENGINE_GLUE(surfaceCreated)(JNIEnv*, jclass) {
  phone::surfaceCreated();
}
JNIEXPORT void JNICALL PS_JNI_ENGINE_GLUE(surfaceChanged)(JNIEnv*, jclass, jint width,
                                                          jint height) {
  phone::surfaceChanged(static_cast<int>(width), static_cast<int>(height));
}
// The four touch methods differ only in the Finger kind; id and position go through unchanged.
JNIEXPORT void JNICALL PS_JNI_ENGINE_GLUE(touchDown)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
  phone::touch(Finger::Down, id, x, y);
}
JNIEXPORT void JNICALL PS_JNI_ENGINE_GLUE(touchMove)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
  phone::touch(Finger::Move, id, x, y);
}
JNIEXPORT void JNICALL PS_JNI_ENGINE_GLUE(touchUp)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
  phone::touch(Finger::Up, id, x, y);
}
JNIEXPORT void JNICALL PS_JNI_ENGINE_GLUE(touchCancel)(JNIEnv*, jclass, jint id, jfloat x,
                                                       jfloat y) {
  // A cancelled touch keeps its own kind, so it can be told from a finger that was lifted.
  phone::touch(Finger::Cancel, id, x, y);
}
JNIEXPORT void JNICALL PS_JNI_ENGINE_GLUE(keyBack)(JNIEnv*, jclass) {
  phone::event(AppEvent::Back);
}
JNIEXPORT void JNICALL PS_JNI_ENGINE_GLUE(background)(JNIEnv*, jclass) {
  phone::event(AppEvent::Background);
}
JNIEXPORT void JNICALL PS_JNI_ENGINE_GLUE(foreground)(JNIEnv*, jclass) {
  phone::event(AppEvent::Foreground);
}
JNIEXPORT void JNICALL PS_JNI_ENGINE_GLUE(stop)(JNIEnv*, jclass) {
  phone::stop();
}

}  // extern "C"
