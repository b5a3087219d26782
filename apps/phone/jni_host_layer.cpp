// The JNI host layer: one lookup per call, every exception cleared, every local reference let go.
#include "jni_host_layer.h"

#include "engine/log.h"
#include "host_classes.h"
#include "phone/jni_support.h"

namespace {
// Makes the game's outward calls as static Java method calls and turns their results into optional
// strings. lookUpClasses must run first, since it fills classes_, which callStatic reads on each
// call. The class paths and classes_ are both indexed by the HostClass value, so the configured
// paths must keep the enum's order.
constexpr const char* kClassPaths[] = PS_HOST_CLASS_PATHS;
constexpr HostClass kRoles[] = {HostClass::HostActivity,        HostClass::HostActivityBase,
                                HostClass::HostSurfaceView,     HostClass::HostBridge,
                                HostClass::HostVideoAdActivity, HostClass::HostAlert};
}  // namespace

std::string JniHostLayer::classPath(HostClass c) {
  return kClassPaths[static_cast<size_t>(c)];
}

// Replaces each role name in braces with its class path: with the path a/b/C, (L{Name};)V becomes
// (La/b/C;)V.
std::string JniHostLayer::resolveSignature(const char* signature) {
  std::string s = signature;
  for (HostClass role : kRoles) {
    std::string mark = std::string("{") + hostClassName(role) + "}";
    for (size_t at = s.find(mark); at != std::string::npos; at = s.find(mark, at))
      s.replace(at, mark.size(), classPath(role));
  }
  return s;
}

void JniHostLayer::lookUpClasses(JNIEnv* env) {
  for (HostClass role : kRoles) {
    jclass& held = classes_[static_cast<size_t>(role)];
    // A repeated lookup lets the earlier global reference go before its slot is filled again.
    if (held) env->DeleteGlobalRef(held);
    held = jnisupport::findClass(env, classPath(role));
    if (!held)
      engine::log("host: no %s class at %s; its calls do nothing", hostClassName(role),
                  classPath(role).c_str());
  }
}

// Gives nullopt when the call could not be made or failed, and an empty string when it worked but
// returned no String.
std::optional<std::string> JniHostLayer::callStatic(const HostMethod& method,
                                                    const std::vector<std::string>& args) {
  engine::traceLog("host: %s", describeHostCall(method, args).c_str());
  JNIEnv* env = jnisupport::env();
  jclass cls = classes_[static_cast<size_t>(method.cls)];
  if (!env || !cls) return std::nullopt;
  std::string signature = resolveSignature(method.signature);
  std::string where = std::string(hostClassName(method.cls)) + "." + method.name;
  jmethodID m = jnisupport::findMethod(env, cls, true, method.name, signature.c_str(),
                                       std::string("host: ") + hostClassName(method.cls));
  if (!m) return std::nullopt;
  jnisupport::Args a(env);
  for (const std::string& arg : args) a.str(arg);
  auto result =
      jnisupport::call(env, cls, true, m, signature.c_str(), a.values(), "host: " + where);
  if (!result) return std::nullopt;
  if (jnisupport::returnType(signature.c_str()) != 'L') return std::string();
  // Lets the local reference go on each path out; on an attached native thread they would
  // otherwise pile up until it detaches.
  jnisupport::LocalRef object(env, result->l);
  // Only a declared String may be cast to jstring; other objects are dropped unread.
  if (signature.ends_with(")Ljava/lang/String;")) {
    auto text = jnisupport::toUtf8(env, static_cast<jstring>(object.get()));
    if (!text) engine::log("host: %s gave no text back", where.c_str());
    return text;
  }
  return std::string();
}
