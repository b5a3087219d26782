// The user's XDG base folders, so that the store, the settings and the cache land where the desktop
// expects them whatever the working directory (a menu launch may start in "/").
#pragma once

#include <string>

namespace runtime {

// $XDG_DATA_HOME, else ~/.local/share (an XDG variable that is not an absolute path is ignored).
std::string dataHome();
// $XDG_CONFIG_HOME, else ~/.config.
std::string configHome();
// $XDG_CACHE_HOME, else ~/.cache.
std::string cacheHome();

}  // namespace runtime
