// Writes Phase1's playthrough script: the menus' taps to the first level card, then the plan of
// play the game tests use, shifted to the moment the level screen builds Phase1.
// Usage: phase1_script [FILE]    writes the script to FILE (default: standard output)
//        phase1_script --check FILE    exits 1 when FILE is not what would be written
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "Globals.h"
#include "engine/core/director.h"
#include "engine/io/file_utils.h"
#include "phase1/Phase1.h"
#include "phase1_plan.h"
#include "runner/script.h"

namespace {

// The launch: the main screen comes 3 s after the pack is reported and takes touches 2 s
// later; its play button (133, 570) lies at y 558 in the layer scaled 0.8 about the centre.
constexpr double kPlay = 5.5;
// The level screen is up at 5.9 s and takes touches from 7.9 s; its card fills the centre.
constexpr double kCard = 10.0;
// The card waits 0.5 s before it builds Phase1; a few frames more keep every touch late
// rather than early.
constexpr double kPhase1Built = kCard + 0.5 + 0.05;

std::string line(double t, runner::ScriptEvent::Type type, engine::Vec2 p) {
  runner::ScriptEvent e;
  e.time = t;
  e.type = type;
  e.x = p.x;
  e.y = p.y;
  return runner::formatEvent(e) + "\n";
}

std::string script() {
  auto* d = engine::Director::getInstance();
  d->setFrameSize({768, 1024});
  d->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
  engine::FileUtils::getInstance()->setDefaultResourceRoot(PS_SOURCE_DIR "/assets/DATA");
  isIphone5 = true;
  auto scene = Phase1::create();
  if (!scene) return {};
  phase1plan::Plan plan(*scene);
  double end = plan.tools(0, 20, phase1plan::Plan::kFirstTouch);

  using T = runner::ScriptEvent::Type;
  std::ostringstream out;
  out << "# Phase1 from the level screen to its end. Written by phase1_script "
         "(tests/playthrough);\n"
         "# do not edit: build it and run `phase1_script tests/playthrough/phase1.txt`.\n"
         "# Touches come from the plan of play in tests/game/phase1_plan.cpp: the finger picks\n"
         "# each tool and carries it, a few points a frame, until its tip is on the target.\n";
  out << line(kPlay, T::Down, {133, 558}) << line(kPlay + 0.05, T::Up, {133, 558});
  out << line(kCard, T::Down, {384, 512}) << line(kCard + 0.05, T::Up, {384, 512});
  out << "# Phase1 is built at " << kPhase1Built << " s; it ends about "
      << static_cast<int>(kPhase1Built + end + 0.5) << " s.\n";
  for (const auto& e : plan.events()) {
    T type = e.kind == phase1plan::Event::Kind::Down ? T::Down
             : e.kind == phase1plan::Event::Kind::Up ? T::Up
                                                     : T::Move;
    out << line(kPhase1Built + e.at, type, e.p);
  }
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  std::string text = script();
  if (text.empty()) {
    std::fprintf(stderr, "phase1_script: Phase1 could not be built\n");
    return 1;
  }
  if (argc == 3 && std::string(argv[1]) == "--check") {
    std::ifstream in(argv[2]);
    std::stringstream have;
    have << in.rdbuf();
    if (have.str() == text) return 0;
    std::fprintf(stderr, "%s is not current: run phase1_script %s\n", argv[2], argv[2]);
    return 1;
  }
  if (argc == 2) {
    std::ofstream out(argv[1]);
    out << text;
    return out ? 0 : 1;
  }
  std::fputs(text.c_str(), stdout);
  return 0;
}
