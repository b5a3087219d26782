// The allocator's settings for the desktop game.
#include "memory_settings.h"

#include <malloc.h>

namespace deskhost {

void applyMemorySettings() {
#ifdef __GLIBC__
  // A picture's storage (hundreds of kilobytes to megabytes) comes and goes as scenes change and
  // pictures go out of sight. With a fixed threshold each such block is mapped on its own and
  // handed back to the system when freed; glibc would otherwise raise the threshold after the
  // first large free and keep later ones in the heap.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace deskhost
