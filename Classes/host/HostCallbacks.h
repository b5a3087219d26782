// The native methods the host layer calls into the game, all on the engine's thread (a host
// on another thread queues them there). The JNI side exports each under its declaring class.
#pragma once

#include <string>

#include "host/HostLayer.h"

namespace HostCallbacks {

// The asset pack is mounted at `folder`: files are looked up in folder + "/DATA" first, and
// the stored flag the splash screen waits for is set.
void getMountFilePath(const std::string& folder);
// A native alert closed with the host's button index (see NativeAlert).
void alertDidDismiss(const std::string& alertId, int buttonIndex);
void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();
// The view scale as decimal text; read and not used.
void ScaleMyView(const std::string& scale);

// The methods as the host declares them, for the JNI side's registration.
inline constexpr HostMethod kNativeMethods[] = {
    {HostClass::HostBridge, "getMountFilePath", "(Ljava/lang/String;)V"},
    {HostClass::HostAlert, "alertDidDismiss", "(Ljava/lang/String;I)V"},
    {HostClass::HostBridge, "isAdColonyAdAvailable", "()V"},
    {HostClass::HostBridge, "AdColonyVideoShown", "()V"},
    {HostClass::HostBridge, "saveShareCallback", "()V"},
    {HostClass::HostBridge, "ScaleMyView", "(Ljava/lang/String;)V"},
};

}  // namespace HostCallbacks
