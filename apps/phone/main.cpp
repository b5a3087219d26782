// The start-up hook: the library's load hook runs it once, with the app's classes in sight.
// It writes its line under the tag "main", makes the one GameApp and puts the JNI host layer
// in place, its host classes looked up here once.
#include <jni.h>

#include "jni_host_layer.h"
#include "phone/phone_glue.h"
#include "shell/GameApp.h"

extern "C" void pretend_surgery_app_init(JNIEnv* env) {
  static JniHostLayer host;
  host.lookUpClasses(env);
  HostLayer::setCurrent(&host);
  createGameApp();
}
