// The animation-frame callback, and the time it spends stepping (written to the log at the end:
// the frame-time figure of the benchmarks); the headless clock's holds.
#include "web/page_loop.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "engine/log.h"
#include "web/web_js.h"

namespace web {
namespace {
// A headless slice leaves the page time to take input and paint.
constexpr double kSliceMs = 30;
// After a long stall (a hidden tab) the clock does not race to catch up.
constexpr int kMostFramesPerTick = 4;

struct Page {
  runtime::RunLoop* loop = nullptr;
  WebBackend* backend = nullptr;
  bool headless = false;
  bool everyFrame = false;
  double lastTick = 0;
  double owed = 0;  // real time not yet stepped, in ms
  long frames = 0;
  double stepping = 0;   // ms spent in steps
  double until = -1;     // a driver's hold: no frame at or after this game time; none below 0
  bool waiting = false;  // held there until the driver names a later time
  bool over = false;
};

Page& page() {
  static Page p;
  return p;
}

bool timedStep(Page& p) {
  double t0 = emscripten_get_now();
  bool more = p.loop->step();
  if (p.everyFrame) p.backend->waitForDrawing();
  p.stepping += emscripten_get_now() - t0;
  ++p.frames;
  return more;
}

void finish(Page& p) {
  p.over = true;
  emscripten_cancel_main_loop();
  int rc = p.loop->stop();
  if (p.frames > 0)
    engine::log("web: %ld frames, %.3f ms a frame", p.frames,
                p.stepping / static_cast<double>(p.frames));
  engine::log("web: the run ended with exit code %d", rc);
  ps_web_run_ended(rc);
}

// Whether the headless clock must stand still before its next frame.
bool held(Page& p) {
  if (p.waiting || ps_web_packs_busy()) return true;
  constexpr double kEpsilon = 1e-6;
  if (p.until < 0 || p.loop->time() + runtime::kFrameInterval < p.until - kEpsilon) return false;
  p.waiting = true;
  ps_web_reached(p.until);
  return true;
}

void tick(void*) {
  Page& p = page();
  if (p.over) return;
  double now = emscripten_get_now();
  if (p.headless) {
    for (;;) {
      if (held(p)) return;
      bool last = emscripten_get_now() - now >= kSliceMs;
      p.backend->setDrawThisFrame(last || p.everyFrame);
      if (!timedStep(p)) return finish(p);
      if (last) return;
    }
  }
  constexpr double kIntervalMs = runtime::kFrameInterval * 1000;
  p.owed += p.lastTick == 0 ? kIntervalMs : now - p.lastTick;
  p.lastTick = now;
  p.owed = std::min(p.owed, kIntervalMs * kMostFramesPerTick);
  // Within a millisecond of a frame counts as one: a 60 Hz display ticks a little unevenly.
  while (p.owed >= kIntervalMs - 1) {
    p.owed -= kIntervalMs;
    if (!timedStep(p)) return finish(p);
  }
}
}  // namespace

void runInPage(runtime::RunLoop& loop, WebBackend& backend, bool headless, bool everyFrame) {
  Page& p = page();
  p.everyFrame = headless && everyFrame;
  p.loop = &loop;
  p.backend = &backend;
  p.headless = headless;
  emscripten_set_main_loop_arg(tick, nullptr, 0, 0);
}

}  // namespace web

// The driver's hold: the headless clock steps every frame before `time`, then stops there
// and tells the page (ps_web_reached) until it is given a later time. It starts at once, not
// at the next animation frame, so a driver's thousand touches take a thousand round trips.
extern "C" EMSCRIPTEN_KEEPALIVE void ps_web_run_until(double time) {
  web::Page& p = web::page();
  p.until = time;
  p.waiting = false;
  if (p.loop && p.headless) web::tick(nullptr);
}
