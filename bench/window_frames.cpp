// window_frames: what a player's window does with each frame. Plays a playthrough's script in a
// window, as the game does (the same backend, loop and clock: one frame of logic, drawing and
// the swap, then the wait for the next 1/60 s), from a cold start: each play in a process of its
// own, with empty shader-program caches (ours and the driver's). Prints, per play, the work of a
// frame (from the start of its logic to the end of its swap) and the interval from one shown frame
// to the next, as percentiles, the frames over 16.7 ms of work and over 33 ms apart, the slowest
// frames with their game time, and the process's peak memory. Under Xvfb, with SDL's dummy sound
// driver: `SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x1280x24" COMMAND`.
//
//   ./build/release/bench/window_frames                # menus, 1, 2, 3, 4
//   ./build/release/bench/window_frames all 2          # all four operations in one run; one
//   ./build/release/bench/window_frames --slowest 20 3 # more of the slowest frames
//   ./build/release/bench/window_frames --write all FILE   # the play as a script for the game
//   MESA_SHADER_CACHE_DIR=DIR ./build/release/bench/window_frames   # the driver's cache kept in
//                                     DIR: a second run finds the driver's shaders compiled
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "desktop/desktop_backend.h"
#include "engine/log.h"
#include "memory_settings.h"
#include "runtime/run.h"
#include "support/game_setup.h"
#include "support/plays_main.h"
#include "support/playthroughs.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kBudgetMs = 1000.0 / 60, kIntervalMs = 33.0;

struct FrameTime {
  double time = 0;      // game time the frame reached (s)
  double work = 0;      // logic, drawing and swap (ms)
  double logic = 0;     // of which the logic (input, actions, timers, scene changes)
  double drawing = 0;   // and the drawing, handed to the driver
  double interval = 0;  // since the frame before was shown (ms; 0 for the first)
};

// The window, noting when each frame's drawing begins and when it has been shown.
class TimedWindow : public desktop::DesktopBackend {
 public:
  std::optional<runtime::Surface> surface(runtime::SurfaceAsk ask) override {
    if (ask != runtime::SurfaceAsk::AtStart) drawingFrom = Clock::now();
    return DesktopBackend::surface(ask);
  }
  void present() override {
    DesktopBackend::present();
    shown = Clock::now();
  }
  Clock::time_point drawingFrom, drawn, shown;
};

double ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

void report(const std::string& name, std::vector<FrameTime>& frames, size_t slowest) {
  std::vector<double> work, interval;
  int overBudget = 0, overInterval = 0;
  for (const FrameTime& f : frames) {
    work.push_back(f.work);
    if (f.work > kBudgetMs) ++overBudget;
    if (f.interval > 0) interval.push_back(f.interval);
    if (f.interval > kIntervalMs) ++overInterval;
  }
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  std::printf(
      "%s: %zu frames to %.2f s; work ms p50 %.2f p90 %.2f p99 %.2f p99.9 %.2f max %.2f; "
      "interval ms p50 %.2f p99 %.2f max %.2f; work over %.1f ms: %d frames, intervals over "
      "%.0f ms: %d; peak RSS %.1f MiB\n",
      name.c_str(), frames.size(), frames.empty() ? 0 : frames.back().time,
      bench::percentile(work, 50), bench::percentile(work, 90), bench::percentile(work, 99),
      bench::percentile(work, 99.9), bench::percentile(work, 100), bench::percentile(interval, 50),
      bench::percentile(interval, 99), bench::percentile(interval, 100), kBudgetMs, overBudget,
      kIntervalMs, overInterval, static_cast<double>(use.ru_maxrss) / 1024);
  std::sort(frames.begin(), frames.end(),
            [](const FrameTime& a, const FrameTime& b) { return a.work > b.work; });
  std::printf("  slowest:");
  for (size_t i = 0; i < std::min(slowest, frames.size()); ++i)
    std::printf("%s %.1f ms at %.2f s (logic %.1f, drawing %.1f; %.1f apart)", i ? "," : "",
                frames[i].work, frames[i].time, frames[i].logic, frames[i].drawing,
                frames[i].interval);
  std::printf("\n");
}

int play(const std::string& name, size_t slowest) {
  engine::setLogQuiet(true);
  // States the game's list lacks are compiled on the frame that first draws them.
  std::vector<std::string> unlisted;
  engine::setLogSink([&unlisted](const std::string& line) {
    if (line.find("draw-state list lacks") != std::string::npos) unlisted.push_back(line);
  });
  std::string error;
  auto play = bench::playthrough(name, &error);
  if (!play) {
    std::fprintf(stderr, "window_frames: %s\n", error.c_str());
    return 2;
  }
  runtime::RunOptions opts;
  opts.script = std::move(play->script);
  opts.until = play->until;
  // A cold start: no shader program kept from an earlier run, ours or the driver's.
  char cache[] = "/tmp/window-frames-cache-XXXXXX";
  if (!mkdtemp(cache)) return 2;
  opts.programCache = cache;
  // The driver's too, unless the caller names one (to measure with its shaders compiled).
  setenv("MESA_SHADER_CACHE_DIR", (std::string(cache) + "/driver").c_str(), 0);
  std::vector<FrameTime> frames;
  int rc = 0;
  {
    bench::GameSetup game(opts);
    TimedWindow window;
    game.hooks().afterDraw = [&window](double) { window.drawn = Clock::now(); };
    runtime::RunLoop loop(game.app(), window, opts, game.hooks());
    rc = loop.start();
    if (rc < 0) {
      Clock::time_point shownBefore{};
      for (bool more = true; more;) {
        auto start = Clock::now();
        more = loop.step();
        if (more)
          window.waitForNextFrame(runtime::kFrameInterval);
        else if (loop.drewLastFrame())
          window.present();
        else
          break;
        FrameTime f;
        f.time = loop.time();
        f.work = ms(window.shown - start);
        f.logic = ms(window.drawingFrom - start);
        f.drawing = ms(window.drawn - window.drawingFrom);
        f.interval = shownBefore == Clock::time_point{} ? 0 : ms(window.shown - shownBefore);
        shownBefore = window.shown;
        frames.push_back(f);
      }
      rc = loop.stop();
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(cache, ec);
  if (rc != 0) {
    std::fprintf(stderr, "window_frames: %s: the run ended with %d\n", name.c_str(), rc);
    return rc;
  }
  report(name, frames, slowest);
  for (const std::string& line : unlisted) std::printf("  %s\n", line.c_str());
  return 0;
}

}  // namespace

// The play's script as a file the game itself can be run on; prints the time it runs to.
int writeScript(const std::string& name, const std::string& file) {
  std::string error;
  auto play = bench::playthrough(name, &error);
  std::ofstream out(file);
  if (!play || !out) {
    std::fprintf(stderr, "window_frames: %s\n",
                 play ? ("cannot write " + file).c_str() : error.c_str());
    return 2;
  }
  out << "# " << name << ", as window_frames plays it; run it to " << play->until << " s\n";
  for (const runtime::ScriptEvent& e : play->script.events) out << runtime::formatEvent(e) << "\n";
  std::printf("%.2f\n", play->until);
  return 0;
}

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--write") == 0) return writeScript(argv[2], argv[3]);
  deskhost::applyMemorySettings();
  return bench::runPlays(argc, argv, play);
}
