// Writes Phase2's playthrough script: the menus' taps to the second level card, then the plan
// of play the game tests use, shifted to the moment the level screen builds Phase2.
// Usage: phase2_script [FILE]    writes the script to FILE (default: standard output)
//        phase2_script --check FILE    exits 1 when FILE is not what would be written
#include <string>

#include "phase2/Phase2.h"
#include "phase2_plan.h"
#include "script_writer.h"

namespace {

// The main screen takes touches at 5.0 s. The level screen takes touches from 7.9 s; one flip
// of the next arrow holds them 1.2 s and brings the second card to the centre.
constexpr double kPlay = 5.5;
constexpr double kFlip = 8.0;
constexpr double kCard = 9.4;
// The card waits 0.5 s before it builds Phase2; a few frames more keep every touch late
// rather than early.
constexpr double kPhase2Built = kCard + 0.5 + 0.05;

std::string script() {
  scriptwriter::setUpDesign();
  auto scene = Phase2::create();
  if (!scene) return {};
  phase2plan::Plan plan(*scene);
  double end = plan.tools(0, Phase2::kToolCount - 1);
  return scriptwriter::header("Phase2", "phase2") + scriptwriter::toCard(kPlay, {kFlip}, kCard) +
         scriptwriter::builtAt("Phase2", kPhase2Built, end) +
         scriptwriter::events(plan.events(), kPhase2Built);
}

}  // namespace

int main(int argc, char** argv) {
  return scriptwriter::run(argc, argv, script(), "Phase2", "phase2");
}
