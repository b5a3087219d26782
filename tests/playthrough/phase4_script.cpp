// Writes Phase4's playthrough script: the menus' taps to the fourth level card, then the plan of
// play the game tests use, shifted to the moment the level screen builds Phase4.
// Usage: phase4_script [FILE]    writes the script to FILE (default: standard output)
//        phase4_script --check FILE    exits 1 when FILE is not what would be written
#include <cstdio>
#include <string>
#include <vector>

#include "phase4/Phase4.h"
#include "phase4_plan.h"
#include "script_writer.h"

namespace {

// The main screen takes touches at 5.0 s. The level screen is up at 5.9 s and takes touches
// from 7.9 s; each flip of the next arrow holds them 1.2 s; the card builds its operation
// 0.5 s after the tap, at the frame of 12.483 s.
constexpr double kPlay = 5.5;
const std::vector<double> kFlips = {8.0, 9.3, 10.6};
constexpr double kCard = 12.0;
constexpr double kPhase4Built = 12.483;

// This script has always named its taps and opened with its own words.
constexpr const char* kHeader =
    "# The leg operation from the level screen to its end. Written by the game test\n"
    "# Phase4Test.ThePlaythroughScriptIsThePlanOfPlay from tests/game/phase4_plan.cpp;\n"
    "# do not edit: run that test with PS_WRITE_PLAYTHROUGH=1 to write it again.\n";

std::string builtAt(double built, double end) {
  char note[96];
  std::snprintf(note, sizeof note, "# Phase4 is built at %.3f s; it ends about %.0f s.\n", built,
                built + end);
  return note;
}

std::string script() {
  scriptwriter::setUpDesign();
  auto scene = Phase4::create();
  if (!scene) return {};
  phase4plan::Plan plan(*scene);
  double end = plan.tools(0, Phase4::kToolCount - 1);
  // The plan gives the layer's points; the script, the world's.
  return kHeader + scriptwriter::toCard(kPlay, kFlips, kCard, "the leg operation") +
         builtAt(kPhase4Built, end) +
         scriptwriter::events(scriptwriter::inWorld(plan.events(), *scene), kPhase4Built);
}

}  // namespace

int main(int argc, char** argv) {
  return scriptwriter::run(argc, argv, script(), "Phase4", "phase4");
}
