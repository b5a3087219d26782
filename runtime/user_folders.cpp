// XDG base folders with the home folder from the password database when HOME is unset.
#include "runtime/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace runtime {
namespace {

std::string home() {
  if (const char* h = std::getenv("HOME"); h && *h == '/') return h;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir == '/')
    return pw->pw_dir;
  return "/tmp";
}

std::string xdgFolder(const char* variable, const char* underHome) {
  if (const char* x = std::getenv(variable); x && *x == '/') return x;
  return home() + underHome;
}

}  // namespace

std::string dataHome() {
  return xdgFolder("XDG_DATA_HOME", "/.local/share");
}
std::string configHome() {
  return xdgFolder("XDG_CONFIG_HOME", "/.config");
}
std::string cacheHome() {
  return xdgFolder("XDG_CACHE_HOME", "/.cache");
}

}  // namespace runtime
