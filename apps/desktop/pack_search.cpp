// The asset pack's search order, and the places this build looks in.
#include "pack_search.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/log.h"

namespace fs = std::filesystem;

namespace deskhost {
namespace {
// Builds an ordered list of folders that may hold the asset pack and picks the first with a DATA
// folder inside. thisBinarysPackPlaces gathers the inputs from build-time constants, the
// environment and /proc; packCandidates orders them without touching the disk; findPack then tests
// them in turn.
constexpr const char* kAppFolder = "pretend-surgery";
constexpr const char* kDefaultDataDirs = "/usr/local/share:/usr/share";

// Only the build's own binary: a copy installed somewhere under the build folder is installed.
bool isTheBuildsBinary(const std::string& binary, const std::string& buildTree) {
  if (buildTree.empty()) return false;
  // The added slash makes parent_path give the build folder itself: /b and /b/ both come out as
  // /b, which matches /b/game but not /b/stage/bin/game.
  return fs::path(binary).parent_path().lexically_normal() ==
         fs::path(buildTree + "/").parent_path().lexically_normal();
}
}  // namespace

std::vector<std::string> packCandidates(const PackPlaces& p) {
  std::vector<std::string> out;
  if (!p.installedPack.empty()) out.push_back(p.installedPack);
  std::stringstream dirs(p.xdgDataDirs.empty() ? kDefaultDataDirs : p.xdgDataDirs);
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && dir[0] == '/') out.push_back(dir + "/" + kAppFolder);
  if (!p.binary.empty()) {
    fs::path bin = fs::path(p.binary).parent_path();
    // A binary at /opt/ps/bin/game adds /opt/ps/share/pretend-surgery, then /opt/ps/bin.
    out.push_back((bin.parent_path() / "share" / kAppFolder).string());
    out.push_back(bin.string());
    if (isTheBuildsBinary(p.binary, p.buildTree) && !p.sourcePack.empty())
      out.push_back(p.sourcePack);
  }
  return out;
}

std::optional<std::string> findPack(const PackPlaces& places) {
  for (const std::string& c : packCandidates(places)) {
    std::error_code ec;
    fs::path data = fs::path(c) / "DATA";
    // With ec, a path that cannot be examined counts as no folder instead of throwing.
    if (fs::is_directory(data, ec)) return c;
    if (fs::exists(data, ec)) engine::log("files: %s is not a folder; passed over", data.c_str());
  }
  return std::nullopt;
}

PackPlaces thisBinarysPackPlaces() {
  PackPlaces p;
  p.installedPack = PS_INSTALLED_PACK;
  if (const char* x = std::getenv("XDG_DATA_DIRS")) p.xdgDataDirs = x;
  std::error_code ec;
  // On failure this is empty, and packCandidates then leaves out the places beside the binary.
  p.binary = fs::read_symlink("/proc/self/exe", ec).string();
  p.buildTree = PS_BUILD_TREE;
  p.sourcePack = PS_SOURCE_ASSETS;
  return p;
}

}  // namespace deskhost
