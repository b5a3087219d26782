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

using scriptwriter::tap;

// The main screen takes touches at 5.0 s; its play button (133, 570) lies at y 558 in its
// layer squashed 0.8 about the centre. The level screen is up at 5.9 s and takes touches from
// 7.9 s; each flip of the next arrow (698, 512) holds them 1.2 s; the card fills the centre.
constexpr double kPlay = 5.5;
constexpr double kFlips[] = {8.0, 9.3};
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
  std::vector<playplan::Event> events = plan.events();
  for (auto& e : events) e.p = scene->convertToWorldSpace(e.p);

  std::string out = scriptwriter::header("Phase3", "phase3") + tap(kPlay, {133, 558});
  for (double t : kFlips) out += tap(t, {698, 512});
  return out + tap(kCard, {384, 512}) + scriptwriter::builtAt("Phase3", kPhase3Built, end) +
         scriptwriter::events(events, kPhase3Built);
}

}  // namespace

int main(int argc, char** argv) {
  return scriptwriter::run(argc, argv, script(), "Phase3", "phase3");
}
