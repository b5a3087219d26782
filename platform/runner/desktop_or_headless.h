// Picks the backend the options ask for: the window, or headless.
#pragma once

#include <memory>

#include "runner/backend.h"
#include "runner/options.h"

namespace runner {

std::unique_ptr<Backend> makeBackend(const RunOptions& opts);

}  // namespace runner
