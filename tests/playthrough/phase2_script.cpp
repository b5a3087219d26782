// Writes Phase2's playthrough script: the menus' taps to the second level card, then the plan
// of play the game tests use, shifted to the moment the level screen builds Phase2.
// Usage: phase2_script [FILE]    writes the script to FILE (default: standard output)
//        phase2_script --check FILE    exits 1 when FILE is not what would be written
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "Globals.h"
#include "engine/core/director.h"
#include "engine/io/file_utils.h"
#include "phase2/Phase2.h"
#include "phase2_plan.h"
#include "runner/script.h"

namespace {

using Type = runner::ScriptEvent::Type;

// The main screen takes touches at 5.0 s; its play button (133, 570) lies at y 558 in its
// layer squashed 0.8 about the centre. The level screen takes touches from 7.9 s; one flip
// of the next arrow (698, 512) holds them 1.2 s and brings the second card to the centre.
constexpr double kPlay = 5.5;
constexpr double kFlip = 8.0;
constexpr double kCard = 9.4;
// The card waits 0.5 s before it builds Phase2; a few frames more keep every touch late
// rather than early.
constexpr double kPhase2Built = kCard + 0.5 + 0.05;

std::string line(double t, Type type, engine::Vec2 p) {
  runner::ScriptEvent e;
  e.time = t;
  e.type = type;
  e.x = p.x;
  e.y = p.y;
  return runner::formatEvent(e) + "\n";
}

std::string tap(double t, engine::Vec2 p) {
  return line(t, Type::Down, p) + line(t + 0.05, Type::Up, p);
}

Type typeOf(phase2plan::Event::Kind k) {
  if (k == phase2plan::Event::Kind::Down) return Type::Down;
  return k == phase2plan::Event::Kind::Up ? Type::Up : Type::Move;
}

std::string script() {
  auto* d = engine::Director::getInstance();
  d->setFrameSize({768, 1024});
  d->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
  engine::FileUtils::getInstance()->setDefaultResourceRoot(PS_SOURCE_DIR "/assets/DATA");
  isIphone5 = true;
  auto scene = Phase2::create();
  if (!scene) return {};
  phase2plan::Plan plan(*scene);
  double end = plan.tools(0, Phase2::kToolCount - 1);

  std::ostringstream out;
  out << "# Phase2 from the level screen to its end. Written by phase2_script "
         "(tests/playthrough);\n"
         "# do not edit: build it and run `phase2_script tests/playthrough/phase2.txt`.\n"
         "# Touches come from the plan of play in tests/game/phase2_plan.cpp: the finger picks\n"
         "# each tool and carries it, a few points a frame, until its tip is on the target.\n";
  out << tap(kPlay, {133, 558}) << tap(kFlip, {698, 512}) << tap(kCard, {384, 512});
  out << "# Phase2 is built at " << kPhase2Built << " s; it ends about "
      << static_cast<int>(kPhase2Built + end + 0.5) << " s.\n";
  for (const auto& e : plan.events()) out << line(kPhase2Built + e.at, typeOf(e.kind), e.p);
  return out.str();
}

bool sameAsFile(const std::string& text, const char* path) {
  std::ifstream in(path);
  std::stringstream have;
  have << in.rdbuf();
  return have.str() == text;
}

}  // namespace

int main(int argc, char** argv) {
  std::string text = script();
  if (text.empty()) {
    std::fprintf(stderr, "phase2_script: Phase2 could not be built\n");
    return 1;
  }
  if (argc == 3 && std::string(argv[1]) == "--check") {
    if (sameAsFile(text, argv[2])) return 0;
    std::fprintf(stderr, "%s is not current: run phase2_script %s\n", argv[2], argv[2]);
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
