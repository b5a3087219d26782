// What the playthrough script writers share: the headless design they build an operation in,
// the script's lines, and the command line that writes, checks or prints the script.
#pragma once

#include <string>
#include <vector>

#include "play_plan.h"
#include "runtime/script.h"

namespace scriptwriter {

using Type = runtime::ScriptEvent::Type;

// The 768 x 1024 design and the asset pack, as the game runs the playthrough.
void setUpDesign();
// One line of the script.
std::string line(double t, Type type, engine::Vec2 p);
// A tap: down, and up 0.05 s later; a `note` is written after the down.
std::string tap(double t, engine::Vec2 p, const std::string& note = "");
// The taps from the main screen to a level card: the play button at `play`, the level screen's
// next arrow at each of `flips`, the card at `card`. With a `cardNote` every tap says what it
// is ("play", "next card", the note).
std::string toCard(double play, const std::vector<double>& flips, double card,
                   const std::string& cardNote = "");
// The plan's events with their points taken from `layer`'s space to the world's.
std::vector<playplan::Event> inWorld(std::vector<playplan::Event> events,
                                     const engine::Node& layer);
// The comment that opens the script of `what` ("Phase1"), written by `stem`_script from the
// plan of play in tests/game/`stem`_plan.cpp.
std::string header(const std::string& what, const std::string& stem);
// The comment that tells when `what` is built and about when it ends.
std::string builtAt(const std::string& what, double built, double end);
// The plan's events, `built` seconds later.
std::string events(const std::vector<playplan::Event>& events, double built);
// The writer's command line. `stem`_script [FILE] writes `text` to FILE (default: standard
// output); `stem`_script --check FILE fails when FILE is not `text`. An empty `text`: `what`
// could not be built.
int run(int argc, char** argv, const std::string& text, const std::string& what,
        const std::string& stem);

}  // namespace scriptwriter
