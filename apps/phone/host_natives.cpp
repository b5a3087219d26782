// The native methods the host layer declares (HostBridge and HostAlert at their configured
// class paths), each handed to HostCallbacks on the game's thread while the game runs.
#include <jni.h>

#include <optional>
#include <string>

#include "engine/log.h"
#include "host/HostCallbacks.h"
#include "host_classes.h"
#include "phone/jni_support.h"
#include "phone/phone_glue.h"

namespace {

// The text argument of a host call; nullopt (one log line) when the host gave none.
std::optional<std::string> textFrom(JNIEnv* env, jstring s, const char* what) {
  auto text = jnisupport::toUtf8(env, s);
  if (!text) engine::log("%s: no text was given; ignored", what);
  return text;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL PS_JNI_HOST_BRIDGE(getMountFilePath)(JNIEnv* env, jobject, jstring path) {
  if (!phone::admitCall("getMountFilePath")) return;
  if (auto folder = textFrom(env, path, "getMountFilePath"))
    HostCallbacks::getMountFilePath(*folder);
}

JNIEXPORT void JNICALL PS_JNI_HOST_ALERT(alertDidDismiss)(JNIEnv* env, jobject, jstring alertId,
                                                          jint buttonIndex) {
  if (!phone::admitCall("alertDidDismiss")) return;
  if (auto id = textFrom(env, alertId, "alertDidDismiss"))
    HostCallbacks::alertDidDismiss(*id, static_cast<int>(buttonIndex));
}

JNIEXPORT void JNICALL PS_JNI_HOST_BRIDGE(isAdColonyAdAvailable)(JNIEnv*, jobject) {
  if (phone::admitCall("isAdColonyAdAvailable")) HostCallbacks::isAdColonyAdAvailable();
}

JNIEXPORT void JNICALL PS_JNI_HOST_BRIDGE(AdColonyVideoShown)(JNIEnv*, jobject) {
  if (phone::admitCall("AdColonyVideoShown")) HostCallbacks::AdColonyVideoShown();
}

JNIEXPORT void JNICALL PS_JNI_HOST_BRIDGE(saveShareCallback)(JNIEnv*, jobject) {
  if (phone::admitCall("saveShareCallback")) HostCallbacks::saveShareCallback();
}

JNIEXPORT void JNICALL PS_JNI_HOST_BRIDGE(ScaleMyView)(JNIEnv* env, jobject, jstring scale) {
  if (!phone::admitCall("ScaleMyView")) return;
  if (auto text = textFrom(env, scale, "ScaleMyView")) HostCallbacks::ScaleMyView(*text);
}

}  // extern "C"
