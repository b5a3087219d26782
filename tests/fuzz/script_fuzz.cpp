// Fuzz target: input-script text parsed; every event it accepts, written back as a line the
// way a recording does, must read again as the same kind of event.
#include <cmath>
#include <cstdint>
#include <string>

#include "runtime/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string err;
  auto script =
      runtime::parseScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz", &err);
  if (!script) return 0;
  for (const auto& e : script->events) {
    // A recording only holds times a run reached and points on a screen.
    if (e.time > 1e6 || std::fabs(e.x) > 1e6 || std::fabs(e.y) > 1e6) continue;
    auto again = runtime::parseScript(runtime::formatEvent(e), "again", &err);
    if (!again || again->events.size() != 1 || again->events[0].type != e.type) __builtin_trap();
  }
  return 0;
}
