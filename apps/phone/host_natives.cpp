// The native methods the host layer declares (HostBridge and HostAlert at their configured
// class paths), each handed to HostCallbacks on the game's thread while the game runs: at once
// when called on it, at its next frame when called on another (the UI thread, where an asset
// pack's mount, a dialog or an ad SDK calls back).
#include <jni.h>

#include <optional>
#include <string>

#include "engine/log.h"
#include "host/HostCallbacks.h"
#include "host_classes.h"
#include "phone/jni_support.h"
#include "phone/phone_glue.h"

namespace {

// A text argument's call: the text is read on the calling thread (its JNI strings are its own).
void withText(JNIEnv* env, jstring s, const char* what, void (*call)(const std::string&)) {
  auto text = jnisupport::toUtf8(env, s);
  phone::handOver(what, [text, what, call] {
    if (!text) {
      engine::log("%s: no text was given; ignored", what);
      return;
    }
    call(*text);
  });
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL PS_JNI_HOST_BRIDGE(getMountFilePath)(JNIEnv* env, jobject, jstring path) {
  withText(env, path, "getMountFilePath", HostCallbacks::getMountFilePath);
}

JNIEXPORT void JNICALL PS_JNI_HOST_ALERT(alertDidDismiss)(JNIEnv* env, jobject, jstring alertId,
                                                          jint buttonIndex) {
  auto id = jnisupport::toUtf8(env, alertId);
  phone::handOver("alertDidDismiss", [id, button = static_cast<int>(buttonIndex)] {
    if (!id) {
      engine::log("alertDidDismiss: no text was given; ignored");
      return;
    }
    HostCallbacks::alertDidDismiss(*id, button);
  });
}

JNIEXPORT void JNICALL PS_JNI_HOST_BRIDGE(isAdColonyAdAvailable)(JNIEnv*, jobject) {
  phone::handOver("isAdColonyAdAvailable", HostCallbacks::isAdColonyAdAvailable);
}

JNIEXPORT void JNICALL PS_JNI_HOST_BRIDGE(AdColonyVideoShown)(JNIEnv*, jobject) {
  phone::handOver("AdColonyVideoShown", HostCallbacks::AdColonyVideoShown);
}

JNIEXPORT void JNICALL PS_JNI_HOST_BRIDGE(saveShareCallback)(JNIEnv*, jobject) {
  phone::handOver("saveShareCallback", HostCallbacks::saveShareCallback);
}

JNIEXPORT void JNICALL PS_JNI_HOST_BRIDGE(ScaleMyView)(JNIEnv* env, jobject, jstring scale) {
  withText(env, scale, "ScaleMyView", HostCallbacks::ScaleMyView);
}

}  // extern "C"
