// The current host and the host classes' role names.
#include "host/HostLayer.h"

#include <array>

namespace {
// Keeps one process-wide host pointer in a function-local static, null until setCurrent is called
// and never deleted here, and turns host roles and calls into text for names and log lines.
HostLayer*& currentHost() {
  static HostLayer* host = nullptr;
  return host;
}
// Indexed by the HostClass value, so the order here must follow the enum's.
constexpr std::array<const char*, 6> kClassNames = {"HostActivity",        "HostActivityBase",
                                                    "HostSurfaceView",     "HostBridge",
                                                    "HostVideoAdActivity", "HostAlert"};
}  // namespace

HostLayer* HostLayer::current() {
  return currentHost();
}
void HostLayer::setCurrent(HostLayer* host) {
  currentHost() = host;
}

const char* hostClassName(HostClass c) {
  return kClassNames[static_cast<size_t>(c)];
}

std::string describeHostCall(const HostMethod& method, const std::vector<std::string>& args) {
  std::string out = std::string(method.name) + "(";
  for (size_t i = 0; i < args.size(); ++i) out += (i ? ", " : "") + args[i];
  return out + ")";
}
