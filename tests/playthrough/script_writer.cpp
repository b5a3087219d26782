// The playthrough script writers' shared parts.
#include "script_writer.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/director.h"
#include "engine/io/file_utils.h"
#include "engine/scene/node.h"
#include "shell/Globals.h"

namespace scriptwriter {

namespace {

Type typeOf(playplan::Event::Kind k) {
  if (k == playplan::Event::Kind::Down) return Type::Down;
  return k == playplan::Event::Kind::Up ? Type::Up : Type::Move;
}

bool sameAsFile(const std::string& text, const char* path) {
  std::ifstream in(path);
  std::stringstream have;
  have << in.rdbuf();
  return have.str() == text;
}

}  // namespace

void setUpDesign() {
  auto* d = engine::Director::getInstance();
  d->setFrameSize({768, 1024});
  d->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
  engine::FileUtils::getInstance()->setDefaultResourceRoot(PS_SOURCE_DIR "/assets/DATA");
  isIphone5 = true;
}

std::string line(double t, Type type, engine::Vec2 p) {
  runtime::ScriptEvent e;
  e.time = t;
  e.type = type;
  e.x = p.x;
  e.y = p.y;
  return runtime::formatEvent(e) + "\n";
}

std::string tap(double t, engine::Vec2 p, const std::string& note) {
  std::string down = line(t, Type::Down, p);
  if (!note.empty()) down.insert(down.size() - 1, "  # " + note);
  return down + line(t + 0.05, Type::Up, p);
}

std::string toCard(double play, const std::vector<double>& flips, double card,
                   const std::string& cardNote) {
  // The main screen's play button (133, 570) lies at y 558 in its layer squashed 0.8 about
  // the centre; the level screen's next arrow is at (698, 512) and its card fills the centre.
  const bool named = !cardNote.empty();
  std::string out = tap(play, {133, 558}, named ? "play" : "");
  for (double t : flips) out += tap(t, {698, 512}, named ? "next card" : "");
  return out + tap(card, {384, 512}, cardNote);
}

std::vector<playplan::Event> inWorld(std::vector<playplan::Event> events,
                                     const engine::Node& layer) {
  for (auto& e : events) e.p = layer.convertToWorldSpace(e.p);
  return events;
}

std::string header(const std::string& what, const std::string& stem) {
  return "# " + what + " from the level screen to its end. Written by " + stem +
         "_script (tests/playthrough);\n"
         "# do not edit: build it and run `" +
         stem + "_script tests/playthrough/" + stem +
         ".txt`.\n"
         "# Touches come from the plan of play in tests/game/" +
         stem +
         "_plan.cpp: the finger picks\n"
         "# each tool and carries it, a few points a frame, until its tip is on the target.\n";
}

std::string builtAt(const std::string& what, double built, double end) {
  std::ostringstream out;
  out << "# " << what << " is built at " << built << " s; it ends about "
      << static_cast<int>(built + end + 0.5) << " s.\n";
  return out.str();
}

std::string events(const std::vector<playplan::Event>& events, double built) {
  std::string out;
  for (const auto& e : events) out += line(built + e.at, typeOf(e.kind), e.p);
  return out;
}

int run(int argc, char** argv, const std::string& text, const std::string& what,
        const std::string& stem) {
  const std::string program = stem + "_script";
  if (text.empty()) {
    std::fprintf(stderr, "%s: %s could not be built\n", program.c_str(), what.c_str());
    return 1;
  }
  if (argc == 3 && std::string(argv[1]) == "--check") {
    if (sameAsFile(text, argv[2])) return 0;
    std::fprintf(stderr, "%s is not current: run %s %s\n", argv[2], program.c_str(), argv[2]);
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

}  // namespace scriptwriter
