// The window unless --headless; until the window backend lands, headless only.
#include "runner/desktop_or_headless.h"

#include "headless/headless_backend.h"

namespace runner {

std::unique_ptr<Backend> makeBackend(const RunOptions& opts) {
  (void)opts;
  return std::make_unique<headless::HeadlessBackend>();
}

}  // namespace runner
