// Picks the backend the options ask for: the window, or headless.
#pragma once

#include <memory>

#include "runtime/backend.h"
#include "runtime/options.h"

namespace runtime {

std::unique_ptr<Backend> makeBackend(const RunOptions& opts);

}  // namespace runtime
