// The host layer reached through JNI: each outward call looks its static method up by name and
// signature on the host class, held since load as a global reference (a native thread's
// FindClass cannot see the app's classes), and picks the call by the return type.
#pragma once

#include <jni.h>

#include <array>
#include <string>

#include "host/HostLayer.h"

class JniHostLayer final : public HostLayer {
 public:
  // Looks the six host classes up at their configured paths; each one missing is named in one
  // log line and its calls do nothing.
  void lookUpClasses(JNIEnv* env);

  std::optional<std::string> callStatic(const HostMethod& method,
                                        const std::vector<std::string>& args) override;
  // The host's GL surface view is made by the Java side before the game starts.
  std::string viewName() const override { return view_; }
  void createView(const std::string& name) override { view_ = name; }

  // The class path configured for a role, and a signature with its roles replaced.
  static std::string classPath(HostClass c);
  static std::string resolveSignature(const char* signature);

 private:
  std::array<jclass, 6> classes_{};
  std::string view_ = "HostSurfaceView";
};
