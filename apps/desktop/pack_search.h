// Where the asset pack is found: the install prefix, then each of XDG_DATA_DIRS, then beside
// the binary (a moved install), then, for the build's own binary only, the source tree.
// A pack folder is one that holds a DATA folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace deskhost {

struct PackPlaces {
  std::string installedPack;  // <prefix>/share/pretend-surgery, fixed when built
  std::string xdgDataDirs;    // the variable's value; empty: /usr/local/share:/usr/share
  std::string binary;         // the running binary's path
  std::string buildTree;      // the build folder: its own binary may use the source tree
  std::string sourcePack;     // the source tree's assets folder
};

// The places in search order, each a folder that would hold DATA.
std::vector<std::string> packCandidates(const PackPlaces& places);
// The first candidate that holds a DATA folder. A candidate whose DATA is there but is no
// folder costs one log line and is passed over.
std::optional<std::string> findPack(const PackPlaces& places);
// The places of this binary, as built.
PackPlaces thisBinarysPackPlaces();

}  // namespace deskhost
