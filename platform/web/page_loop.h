// The run driven by the browser's animation frames. A window-like run steps the 1/60 s clock
// as real time passes; a headless run steps as many frames as fit in a slice of each animation
// frame and draws only the last, so scripted runs go as fast as the page allows. A headless
// clock stands still while the page still fetches parts of the pack, so a script meets the
// game as it would natively; and a driver may hold it at a time of its choosing (its own input
// then arrives at the frame it means).
#pragma once

#include "runtime/run.h"
#include "web/web_backend.h"

namespace web {

// Starts stepping loop (already started) and returns at once; when the run is over the loop is
// stopped and the page told its exit code. everyFrame (headless only): every frame is drawn
// and waited for, for the frame-time figure.
void runInPage(runtime::RunLoop& loop, WebBackend& backend, bool headless, bool everyFrame);

}  // namespace web
