// Packs of links for the runs of the game binary, and what the runs are read for.
#include "game_run.h"

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace badinput {

// The folder name matters: runGame gives the parent folder as XDG_DATA_DIRS. Needs a dir without a
// pack in it, since create_symlink throws if the link exists.
std::string makePack(const std::string& dir,
                     const std::map<std::string, std::optional<std::string>>& replaced) {
  fs::path pack = fs::path(dir) / "pretend-surgery";
  fs::create_directories(pack / "DATA");
  fs::path source = PS_SOURCE_DIR "/assets";
  fs::create_symlink(source / "manifest.tsv", pack / "manifest.tsv");
  // Goes over the source files, so a name in replaced that matches none of them has no effect:
  // files can be swapped or left out, never added. A subfolder is linked whole.
  for (const auto& e : fs::directory_iterator(source / "DATA")) {
    std::string name = e.path().filename().string();
    auto it = replaced.find(name);
    if (it == replaced.end())
      fs::create_symlink(e.path(), pack / "DATA" / name);
    else if (it->second)
      testing_support::writeFile((pack / "DATA" / name).string(), *it->second);
  }
  return pack.string();
}

testing_support::CommandResult runGame(const std::string& dir, const std::string& pack,
                                       const std::string& args) {
  // Without this default the run would use the store of whoever runs the tests.
  std::string store =
      args.find("--store") == std::string::npos ? " --store " + dir + "/store.json" : std::string();
  // The pack is found through XDG_DATA_DIRS before the built-in one; --data mounts it.
  std::string env =
      pack.empty() ? std::string() : "XDG_DATA_DIRS=" + fs::path(pack).parent_path().string() + " ";
  std::string data = pack.empty() ? std::string() : " --data " + pack;
  // Nothing is quoted for the shell, so dir must not contain spaces.
  return testing_support::runCommand(env + PS_GAME_BIN + " --headless --settings " + dir +
                                     "/settings.json" + store + data + " " + args);
}

std::string playthroughScript(const std::string& name) {
  return PS_SOURCE_DIR "/tests/playthrough/" + name + ".txt";
}

// Keeps what follows "scene: " (7 characters) and drops anything before it on the line.
std::vector<std::string> scenes(const std::string& log) {
  std::vector<std::string> out;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);)
    if (auto at = line.find("scene: "); at != std::string::npos) out.push_back(line.substr(at + 7));
  return out;
}

}  // namespace badinput
