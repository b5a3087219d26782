// The game as its desktop front door sets it up, for the benchmarks that play it: the source
// tree's pack, English, default settings, the stand-in host, and a store of its own that goes
// when the run is over.
#pragma once

#include <string>

#include "desktop_host.h"
#include "runtime/options.h"
#include "runtime/run.h"
#include "shell/GameApp.h"

namespace bench {

class GameSetup {
 public:
  // Fills opts' store file (a fresh one in /tmp) and seed.
  explicit GameSetup(runtime::RunOptions& opts);
  ~GameSetup();
  GameSetup(const GameSetup&) = delete;
  GameSetup& operator=(const GameSetup&) = delete;

  GameApp& app() { return app_; }
  // The host's hooks (its view, its mount report); afterDraw is the caller's.
  runtime::RunHooks& hooks() { return hooks_; }

 private:
  std::string store_;
  GameApp& app_;
  deskhost::DesktopHost host_;
  runtime::RunHooks hooks_;
};

}  // namespace bench
