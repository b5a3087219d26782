// Writes Phase1's playthrough script: the menus' taps to the first level card, then the plan of
// play the game tests use, shifted to the moment the level screen builds Phase1.
// Usage: phase1_script [FILE]    writes the script to FILE (default: standard output)
//        phase1_script --check FILE    exits 1 when FILE is not what would be written
#include <string>

#include "phase1/Phase1.h"
#include "phase1_plan.h"
#include "script_writer.h"

namespace {

// The launch: the main screen comes 3 s after the pack is reported and takes touches 2 s
// later.
constexpr double kPlay = 5.5;
// The level screen is up at 5.9 s and takes touches from 7.9 s; its card fills the centre.
constexpr double kCard = 10.0;
// The card waits 0.5 s before it builds Phase1; a few frames more keep every touch late
// rather than early.
constexpr double kPhase1Built = kCard + 0.5 + 0.05;

std::string script() {
  scriptwriter::setUpDesign();
  auto scene = Phase1::create();
  if (!scene) return {};
  phase1plan::Plan plan(*scene);
  double end = plan.tools(0, 20, phase1plan::Plan::kFirstTouch);
  return scriptwriter::header("Phase1", "phase1") + scriptwriter::toCard(kPlay, {}, kCard) +
         scriptwriter::builtAt("Phase1", kPhase1Built, end) +
         scriptwriter::events(plan.events(), kPhase1Built);
}

}  // namespace

int main(int argc, char** argv) {
  return scriptwriter::run(argc, argv, script(), "Phase1", "phase1");
}
