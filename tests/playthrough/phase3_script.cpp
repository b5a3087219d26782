// Writes Phase3's playthrough script: the menus' taps to the third level card, then the plan of
// play the game tests use, shifted to the moment the level screen builds Phase3.
// Usage: phase3_script [FILE]    writes the script to FILE (default: standard output)
//        phase3_script --check FILE    exits 1 when FILE is not what would be written
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "Globals.h"
#include "engine/core/director.h"
#include "engine/io/file_utils.h"
#include "phase3/Phase3.h"
#include "phase3_plan.h"
#include "runner/script.h"

namespace {

// The main screen takes touches at 5.0 s; its play button (133, 570) lies at y 558 in its
// layer squashed 0.8 about the centre. The level screen is up at 5.9 s and takes touches from
// 7.9 s; each flip of the next arrow (698, 512) holds them 1.2 s; the card fills the centre.
constexpr double kPlay = 5.5;
constexpr double kFlips[] = {8.0, 9.3};
constexpr double kCard = 10.6;
// The card waits 0.5 s before it builds Phase3; a few frames more keep every touch late
// rather than early.
constexpr double kPhase3Built = kCard + 0.5 + 0.05;

std::string line(double t, runner::ScriptEvent::Type type, engine::Vec2 p) {
  runner::ScriptEvent e;
  e.time = t;
  e.type = type;
  e.x = p.x;
  e.y = p.y;
  return runner::formatEvent(e) + "\n";
}

std::string tap(double t, engine::Vec2 p) {
  using T = runner::ScriptEvent::Type;
  return line(t, T::Down, p) + line(t + 0.05, T::Up, p);
}

std::string script() {
  auto* d = engine::Director::getInstance();
  d->setFrameSize({768, 1024});
  d->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
  engine::FileUtils::getInstance()->setDefaultResourceRoot(PS_SOURCE_DIR "/assets/DATA");
  isIphone5 = true;
  auto scene = Phase3::create();
  if (!scene) return {};
  phase3plan::Plan plan(*scene);
  double end = plan.stages(0, phase3plan::kStages - 1);

  using T = runner::ScriptEvent::Type;
  std::ostringstream out;
  out << "# Phase3 from the level screen to its end. Written by phase3_script "
         "(tests/playthrough);\n"
         "# do not edit: build it and run `phase3_script tests/playthrough/phase3.txt`.\n"
         "# Touches come from the plan of play in tests/game/phase3_plan.cpp: the finger picks\n"
         "# each tool and carries it, a few points a frame, until its tip is on the target.\n";
  out << tap(kPlay, {133, 558});
  for (double t : kFlips) out << tap(t, {698, 512});
  out << tap(kCard, {384, 512});
  out << "# Phase3 is built at " << kPhase3Built << " s; it ends about "
      << static_cast<int>(kPhase3Built + end + 0.5) << " s.\n";
  for (const auto& e : plan.events()) {
    T type = e.kind == phase3plan::Event::Kind::Down ? T::Down
             : e.kind == phase3plan::Event::Kind::Up ? T::Up
                                                     : T::Move;
    out << line(kPhase3Built + e.at, type, scene->convertToWorldSpace(e.p));
  }
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  std::string text = script();
  if (text.empty()) {
    std::fprintf(stderr, "phase3_script: Phase3 could not be built\n");
    return 1;
  }
  if (argc == 3 && std::string(argv[1]) == "--check") {
    std::ifstream in(argv[2]);
    std::stringstream have;
    have << in.rdbuf();
    if (have.str() == text) return 0;
    std::fprintf(stderr, "%s is not current: run phase3_script %s\n", argv[2], argv[2]);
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
