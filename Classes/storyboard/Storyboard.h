// The storyboard: when it has a folder, every finished operation step asks for one picture of
// the screen a moment later, named so that the pictures sort in the order of the steps. A
// picture shows the path of the next hint only where the game would show that hint: while the
// operation is quiet (input on, nothing carried, no icon moving).
#pragma once

#include <string>
#include <vector>

namespace Storyboard {

// A step's picture is taken once the operation has been quiet this long (the next tool in its
// place, a popup the step opens open), at least kDelay after the step and at most kLatest.
inline constexpr double kDelay = 1.0;
inline constexpr double kSettle = 0.5;
inline constexpr double kLatest = 6.0;

// The folder the pictures go to; empty switches the storyboard off (the default).
void setDirectory(const std::string& dir);
bool isOn();
// The operation frame's call when the step of `tool` in scene `scene` is done; its picture is
// taken `delay` seconds later where it is given (a step whose result shows only briefly), else
// once the operation has settled.
void stepDone(const std::string& scene, int tool, double delay = -1);
// The picture files whose moment has come by game time `now` (each returned once).
std::vector<std::string> due(double now);
// Forgets pending pictures and restarts the numbering (tests).
void reset();

}  // namespace Storyboard
