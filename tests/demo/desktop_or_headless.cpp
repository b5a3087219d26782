// The window unless --headless.
#include "desktop_or_headless.h"

#include "desktop/desktop_backend.h"
#include "headless/headless_backend.h"

namespace runtime {

// Turns the parsed options into one of the two backends and hands its ownership to the caller.
std::unique_ptr<Backend> makeBackend(const RunOptions& opts) {
  if (opts.headless) return std::make_unique<headless::HeadlessBackend>();
  return std::make_unique<desktop::DesktopBackend>();
}

}  // namespace runtime
