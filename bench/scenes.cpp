// scenes: the whole of each playthrough, every frame drawn and timed, headless. The script is
// played on the virtual clock as the window plays it, and each frame is timed from the start of
// its logic (input, actions, timers, scene changes) to the end of its drawing (the renderer
// finished, so the software rasteriser's work counts too). Prints, per play, the frame time's
// median, 99th percentile and slowest, the frames over 16.7 ms, the slowest frames with their
// game time (and how much of each was logic), and the screens of pixels a frame blends (mean,
// and the most blended frame). Each play runs in a child process of its own so that nothing
// of one carries into the next.
//
//   ./build/release/bench/scenes               # the menus and the four operations
//   ./build/release/bench/scenes 2 3 all       # some of them; all: the four in one run
//   ./build/release/bench/scenes --slowest 20 1

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/renderer.h"
#include "headless/headless_backend.h"
#include "runtime/run.h"
#include "support/game_setup.h"
#include "support/plays_main.h"
#include "support/playthroughs.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 768, kHeight = 1024;
constexpr double kScreen = static_cast<double>(kWidth) * kHeight;
constexpr double kBudgetMs = 1000.0 / 60;

struct Frame {
  double time = 0, ms = 0, logic = 0, blended = 0;  // blended in screens
};

// Draws every frame, noting when its drawing begins.
class EveryFrame : public headless::HeadlessBackend {
 public:
  std::optional<runtime::Surface> surface(runtime::SurfaceAsk ask) override {
    if (ask != runtime::SurfaceAsk::AtStart) drawingFrom = Clock::now();
    return HeadlessBackend::surface(runtime::SurfaceAsk::FrameWithPicture);
  }
  Clock::time_point drawingFrom;
};

double ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

void report(const std::string& name, std::vector<Frame>& frames, size_t slowest) {
  std::vector<double> all;
  double blended = 0;
  int over = 0;
  const Frame* mostBlended = nullptr;
  for (const Frame& f : frames) {
    all.push_back(f.ms);
    blended += f.blended;
    if (f.ms > kBudgetMs) ++over;
    if (!mostBlended || f.blended > mostBlended->blended) mostBlended = &f;
  }
  std::printf(
      "%s: %zu frames; frame ms median %.2f p99 %.2f slowest %.2f; over %.1f ms: %d; blended "
      "screens %.2f a frame (most %.2f at %.2f s)\n",
      name.c_str(), frames.size(), bench::percentile(all, 50), bench::percentile(all, 99),
      bench::percentile(all, 100), kBudgetMs, over,
      frames.empty() ? 0 : blended / static_cast<double>(frames.size()),
      mostBlended ? mostBlended->blended : 0, mostBlended ? mostBlended->time : 0);
  std::sort(frames.begin(), frames.end(),
            [](const Frame& a, const Frame& b) { return a.ms > b.ms; });
  std::printf("  slowest:");
  for (size_t i = 0; i < std::min(slowest, frames.size()); ++i)
    std::printf("%s %.1f ms at %.2f s (logic %.1f)", i ? "," : "", frames[i].ms, frames[i].time,
                frames[i].logic);
  std::printf("\n");
}

int measure(const std::string& name, size_t slowest) {
  engine::setLogQuiet(true);
  std::string error;
  auto play = bench::playthrough(name, &error);
  if (!play) {
    std::fprintf(stderr, "scenes: %s\n", error.c_str());
    return 2;
  }
  runtime::RunOptions opts;
  opts.headless = true;
  opts.until = play->until;
  opts.script = std::move(play->script);
  opts.frameWidth = kWidth;
  opts.frameHeight = kHeight;
  // A screenshot after the end gives the headless backend its GL context.
  opts.screenshots.push_back({*opts.until + 1, "/dev/null"});
  std::vector<Frame> frames;
  int rc = 0;
  {
    bench::GameSetup game(opts);
    EveryFrame backend;
    Clock::time_point start;
    game.hooks().afterDraw = [&](double time) {
      auto* renderer = static_cast<engine::GLRenderer*>(engine::Renderer::current());
      if (!renderer) return;
      renderer->finish();
      frames.push_back({time, ms(Clock::now() - start), ms(backend.drawingFrom - start),
                        renderer->pixelCounts().blended / kScreen});
    };
    runtime::RunLoop loop(game.app(), backend, opts, game.hooks());
    rc = loop.start();
    if (rc < 0) {
      for (bool more = true; more;) {
        start = Clock::now();
        more = loop.step();
      }
      rc = loop.stop();
    }
  }
  report(name, frames, slowest);
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  return bench::runPlays(argc, argv, measure);
}
