// The storyboard: when it has a folder, every finished operation step asks for one picture of
// the screen a moment later, named so that the pictures sort in the order of the steps.
#pragma once

#include <string>
#include <vector>

namespace Storyboard {

// How long after a step's end its picture is taken: its animation is under way by then.
inline constexpr double kDelay = 1.0;

// The folder the pictures go to; empty switches the storyboard off (the default).
void setDirectory(const std::string& dir);
bool isOn();
// The operation frame's call when the step of `tool` in scene `scene` is done; its picture is
// taken `delay` seconds later (sooner for a step whose result shows only briefly).
void stepDone(const std::string& scene, int tool, double delay = kDelay);
// The picture files whose moment has come by game time `now` (each returned once).
std::vector<std::string> due(double now);
// Forgets pending pictures and restarts the numbering (tests).
void reset();

}  // namespace Storyboard
