// How the desktop game asks for memory, set once at the start of main(): the allocator's
// settings that keep a run's peak and its growth from scene to scene down.
#pragma once

namespace deskhost {

void applyMemorySettings();

}  // namespace deskhost
