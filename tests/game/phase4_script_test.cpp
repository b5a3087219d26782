// The leg operation's playthrough script is written from the plan of play: the menus' taps to
// the fourth level card, then the plan's touches in design points from the moment the card
// builds Phase4. This test fails when the committed script is not what the plan gives;
// PS_WRITE_PLAYTHROUGH=1 writes it instead.
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "phase4_fixture.h"

namespace phase4test {
namespace {

constexpr const char* kScript = PS_SOURCE_DIR "/tests/playthrough/phase4.txt";

// The main screen takes touches at 5.0 s; its play button (133, 570) lies at y 558 in its
// layer squashed 0.8 about the centre. The level screen is up at 5.9 s and takes touches
// from 7.9 s; each flip of the next arrow (698, 512) holds them 1.2 s; the card fills the
// centre and builds its operation 0.5 s after the tap, at the frame of 12.483 s.
constexpr double kPlay = 5.5;
constexpr double kFlips[] = {8.0, 9.3, 10.6};
constexpr double kCard = 12.0;
constexpr double kPhase4Built = 12.483;

void line(std::ostringstream& out, double t, const char* verb, Vec2 p, const char* note = "") {
  char buf[128];
  std::snprintf(buf, sizeof buf, "%.3f %s %.1f %.1f", t, verb, p.x, p.y);
  out << buf << (*note ? "  # " : "") << note << "\n";
}

void tapLine(std::ostringstream& out, double t, Vec2 p, const char* what) {
  line(out, t, "down", p, what);
  line(out, t + 0.05, "up", p);
}

TEST_F(Phase4Test, ThePlaythroughScriptIsThePlanOfPlay) {
  phase4plan::Plan plan(p4());
  double end = plan.tools(0, 7);
  std::ostringstream out;
  out << "# The leg operation from the level screen to its end. Written by the game test\n"
         "# Phase4Test.ThePlaythroughScriptIsThePlanOfPlay from tests/game/phase4_plan.cpp;\n"
         "# do not edit: run that test with PS_WRITE_PLAYTHROUGH=1 to write it again.\n";
  tapLine(out, kPlay, {133, 558}, "play");
  for (double t : kFlips) tapLine(out, t, {698, 512}, "next card");
  tapLine(out, kCard, {384, 512}, "the leg operation");
  char note[96];
  std::snprintf(note, sizeof note, "# Phase4 is built at %.3f s; it ends about %.0f s.\n",
                kPhase4Built, kPhase4Built + end);
  out << note;
  static const char* verbs[] = {"down", "move", "up"};
  for (const Event& e : plan.events())
    line(out, kPhase4Built + e.at, verbs[static_cast<int>(e.kind)], p4().convertToWorldSpace(e.p));

  if (const char* w = std::getenv("PS_WRITE_PLAYTHROUGH"); w && std::string(w) == "1") {
    testing_support::writeFile(kScript, out.str());
    GTEST_SKIP() << "wrote " << kScript;
  }
  EXPECT_EQ(testing_support::readFile(kScript), out.str())
      << kScript << " is not current: run this test with PS_WRITE_PLAYTHROUGH=1";
}

}  // namespace
}  // namespace phase4test
