// The boundary to the app's host layer (the Java side on a phone, desktop/ on a computer):
// every outward call names its host class by role, its Java method and its JNI signature, so
// the JNI side can look it up as it stands; a desktop host logs and answers it.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The host classes by role; their class paths are a build setting of the JNI side.
enum class HostClass {
  HostActivity,         // the game's activity: promotion button, banner, language
  HostActivityBase,     // the activity base class: full-screen ads
  HostSurfaceView,      // the GL surface view
  HostBridge,           // JNI support: gallery, share; declares most native methods
  HostVideoAdActivity,  // rewarded video ads
  HostAlert,            // native alert dialogs; declares alertDidDismiss
};
const char* hostClassName(HostClass c);

struct HostMethod {
  HostClass cls;
  const char* name;  // the Java method's name
  // Its JNI signature. A host class in it is written by its role in braces ("L{HostActivity};"):
  // the JNI side puts the configured class path in its place.
  const char* signature;
};

// "name(arg, arg)": the "host:" log line's text for a call.
std::string describeHostCall(const HostMethod& method, const std::vector<std::string>& args);

// The static host methods the game calls.
namespace hostmethods {
inline constexpr HostMethod kCallMultilang{HostClass::HostActivity, "call_multilang",
                                           "(Ljava/lang/String;)V"};
inline constexpr HostMethod kHideMore{HostClass::HostActivity, "hideMore", "()L{HostActivity};"};
inline constexpr HostMethod kShowInterstitialAd{HostClass::HostActivityBase, "showInterstitialAd",
                                                "()V"};
inline constexpr HostMethod kShowNativeAlert{
    HostClass::HostAlert, "showNativeAlert",
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
    "String;)Ljava/lang/String;"};
}  // namespace hostmethods

class HostLayer {
 public:
  virtual ~HostLayer() = default;
  // The host in use, or nullptr (then every call does nothing, as a failed lookup would).
  static HostLayer* current();
  static void setCurrent(HostLayer* host);

  // Calls a static host method with string arguments. nullopt: the host has no such method.
  // Otherwise the method's string result ("" for a void method). Never waits for the user.
  virtual std::optional<std::string> callStatic(const HostMethod& method,
                                                const std::vector<std::string>& args) = 0;

  // The GL view the host's glue made before launch; "" while there is none.
  virtual std::string viewName() const = 0;
  virtual void createView(const std::string& name) = 0;
};
