// Writes Phase3's playthrough script: the menus' taps to the third level card, then the plan of
// play the game tests use, shifted to the moment the level screen builds Phase3.
// Usage: phase3_script [FILE]    writes the script to FILE (default: standard output)
//        phase3_script --check FILE    exits 1 when FILE is not what would be written
#include <string>
#include <vector>

#include "phase3/Phase3.h"
#include "phase3_plan.h"
#include "script_writer.h"

namespace {

// The main screen takes touches at 5.0 s. The level screen is up at 5.9 s and takes touches
// from 7.9 s; each flip of the next arrow holds them 1.2 s.
constexpr double kPlay = 5.5;
const std::vector<double> kFlips = {8.0, 9.3};
constexpr double kCard = 10.6;
// The card waits 0.5 s before it builds Phase3; a few frames more keep every touch late
// rather than early.
constexpr double kPhase3Built = kCard + 0.5 + 0.05;

std::string script() {
  scriptwriter::setUpDesign();
  auto scene = Phase3::create();
  if (!scene) return {};
  phase3plan::Plan plan(*scene);
  double end = plan.stages(0, phase3plan::kStages - 1);
  // The plan gives the layer's points; the script, the world's.
  return scriptwriter::header("Phase3", "phase3") + scriptwriter::toCard(kPlay, kFlips, kCard) +
         scriptwriter::builtAt("Phase3", kPhase3Built, end) +
         scriptwriter::events(scriptwriter::inWorld(plan.events(), *scene), kPhase3Built);
}

}  // namespace

int main(int argc, char** argv) {
  return scriptwriter::run(argc, argv, script(), "Phase3", "phase3");
}
