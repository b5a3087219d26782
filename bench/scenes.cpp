// scenes: each operation's heaviest moment, drawing only, headless. The operation's playthrough
// script is played on the virtual clock with every frame drawn and timed (finished each time);
// the heaviest moment is the second of play (60 frames) that blends the most pixels. Prints,
// per operation, when that second starts, its median and slowest drawing time per frame, and
// the screens of pixels its frames blend (mean and most) and write opaquely (mean); and the
// slowest frame of the whole play. Each operation runs in a child process of its own so that
// nothing of one carries into the next.
//
//   ./build/release/bench/scenes          # all four operations
//   ./build/release/bench/scenes 2 3      # some of them
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop_host.h"
#include "engine/io/file_utils.h"
#include "engine/log.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/renderer.h"
#include "headless/headless_backend.h"
#include "host/HostLayer.h"
#include "runtime/run.h"
#include "shell/GameApp.h"

namespace {

constexpr int kWidth = 768, kHeight = 1024;
constexpr double kScreen = static_cast<double>(kWidth) * kHeight;
// How long each playthrough runs (game seconds), as its test plays it.
constexpr double kUntil[] = {112, 115, 100, 55};

struct Frame {
  double time, ms, blended, opaque;  // blended and opaque in screens
};

// Draws every frame, and times it from the moment the runtime asks for the surface to the end
// of the drawing (the renderer finished).
class MeasuringBackend : public headless::HeadlessBackend {
 public:
  std::optional<runtime::Surface> surface(runtime::SurfaceAsk ask) override {
    if (ask != runtime::SurfaceAsk::AtStart) start_ = std::chrono::steady_clock::now();
    return HeadlessBackend::surface(runtime::SurfaceAsk::FrameWithPicture);
  }
  void frameDrawn() {
    auto& renderer = static_cast<engine::GLRenderer&>(*engine::Renderer::current());
    renderer.finish();
    auto end = std::chrono::steady_clock::now();
    const auto& px = renderer.pixelCounts();
    frames.push_back({0, std::chrono::duration<double, std::milli>(end - start_).count(),
                      px.blended / kScreen, px.opaque / kScreen});
  }

  std::vector<Frame> frames;

 private:
  std::chrono::steady_clock::time_point start_;
};

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

void report(int operation, std::vector<Frame>& frames) {
  for (size_t i = 0; i < frames.size(); ++i) frames[i].time = static_cast<double>(i + 1) / 60;
  constexpr size_t kMoment = 60;
  size_t best = 0;
  double bestSum = -1, sum = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    sum += frames[i].blended;
    if (i >= kMoment) sum -= frames[i - kMoment].blended;
    if (i + 1 >= kMoment && sum > bestSum) {
      bestSum = sum;
      best = i + 1 - kMoment;
    }
  }
  size_t end = std::min(frames.size(), best + kMoment);
  std::vector<double> ms;
  double slowest = 0, mostBlended = 0, opaque = 0;
  for (size_t i = best; i < end; ++i) {
    ms.push_back(frames[i].ms);
    slowest = std::max(slowest, frames[i].ms);
    mostBlended = std::max(mostBlended, frames[i].blended);
    opaque += frames[i].opaque;
  }
  double n = static_cast<double>(end - best);
  auto worst = std::max_element(frames.begin(), frames.end(),
                                [](const Frame& a, const Frame& b) { return a.ms < b.ms; });
  auto mostBlendedFrame =
      std::max_element(frames.begin(), frames.end(),
                       [](const Frame& a, const Frame& b) { return a.blended < b.blended; });
  std::vector<double> all;
  for (const Frame& f : frames) all.push_back(f.ms);
  std::printf(
      "operation %d: heaviest second from %6.2f s: %5.2f ms a frame (median; slowest %5.2f), "
      "blended screens %4.2f a frame (most %4.2f), opaque %4.2f; whole play: median %5.2f ms, "
      "slowest frame %5.2f ms at %6.2f s (%4.2f blended); most blended frame %4.2f screens at "
      "%6.2f s\n",
      operation, frames.empty() ? 0 : frames[best].time, median(ms), slowest, bestSum / n,
      mostBlended, opaque / n, median(all), worst == frames.end() ? 0 : worst->ms,
      worst == frames.end() ? 0 : worst->time, worst == frames.end() ? 0 : worst->blended,
      mostBlendedFrame == frames.end() ? 0 : mostBlendedFrame->blended,
      mostBlendedFrame == frames.end() ? 0 : mostBlendedFrame->time);
}

int measure(int operation) {
  engine::setLogQuiet(true);
  runtime::RunOptions opts;
  opts.headless = true;
  opts.seed = 1;
  opts.until = kUntil[operation - 1];
  opts.storeFile = "/tmp/bench-scenes-store-" + std::to_string(getpid()) + ".json";
  std::string script =
      PS_SOURCE_DIR "/tests/playthrough/phase" + std::to_string(operation) + ".txt";
  std::string error;
  auto loaded = runtime::loadScript(script, &error);
  if (!loaded) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  opts.script = *loaded;
  opts.frameWidth = kWidth;
  opts.frameHeight = kHeight;
  // A screenshot after the end gives the headless backend its GL context.
  opts.screenshots.push_back({*opts.until + 1, "/dev/null"});
  engine::FileUtils::getInstance()->setDefaultResourceRoot(PS_SOURCE_DIR "/assets/DATA");
  GameApp& app = createGameApp();
  app.setCurrentLanguageCode("en");
  deskhost::DesktopHost host({PS_SOURCE_DIR "/assets", 0});
  HostLayer::setCurrent(&host);
  MeasuringBackend backend;
  runtime::RunHooks hooks;
  hooks.beforeLaunch = [&host] { host.createView("Pretend Surgery"); };
  hooks.onFrame = [&host](double time) { host.onFrame(time); };
  hooks.afterDraw = [&backend](double) { backend.frameDrawn(); };
  int rc = runtime::run(app, backend, opts, hooks);
  std::remove(opts.storeFile.c_str());
  report(operation, backend.frames);
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> operations;
  for (int i = 1; i < argc; ++i) operations.push_back(std::atoi(argv[i]));
  if (operations.empty()) operations = {1, 2, 3, 4};
  int failures = 0;
  for (int op : operations) {
    if (op < 1 || op > 4) {
      std::fprintf(stderr, "scenes: %d is no operation (1 to 4)\n", op);
      return 2;
    }
    std::fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
      int rc = measure(op);
      std::fflush(stdout);
      std::_Exit(rc);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
  }
  return failures ? 1 : 0;
}
