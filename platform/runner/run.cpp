// The main loop. Everything runs on this one thread, the host's calls included.
#include "runner/run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>

#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/io/store.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene/layer.h"

namespace runner {
namespace {
// Drives one run of the application on a clock that counts frames instead of reading real time.
// start() sets the engine up and launches; step() advances the count, delivers due script events
// and then real input, steps the logic and draws if the backend wants it; stop() ends the run.
// Input of every kind goes through the free deliver function, and is written to the record first
// when there is one. The capture queue and the frame time are function statics, shared by the
// whole process and not part of a RunLoop's State.
constexpr double kEpsilon = 1e-6;
// Filled by requestCapture and emptied by the next step that draws; a waiting path also makes a
// frame due.
std::vector<std::string>& pendingCaptures() {
  static std::vector<std::string> v;
  return v;
}

void deliver(const ScriptEvent& e, engine::Application& app, Backend& backend) {
  auto* d = engine::Director::getInstance();
  auto* disp = d->getEventDispatcher();
  engine::Vec2 p{e.x, e.y};
  using T = ScriptEvent::Type;
  switch (e.type) {
    case T::Down:
      disp->touchBegan(e.finger, p);
      break;
    case T::Move:
      disp->touchMoved(e.finger, p);
      break;
    case T::Up:
      disp->touchEnded(e.finger, p);
      break;
    case T::Cancel:
      disp->touchCancelled(e.finger, p);
      break;
    // A script has one event for the whole key stroke, so press and release go out together.
    case T::KeyBack:
      disp->keyPressed(engine::KeyCode::Back);
      disp->keyReleased(engine::KeyCode::Back);
      break;
    case T::Background:
      app.applicationDidEnterBackground();
      break;
    case T::Foreground:
      app.applicationWillEnterForeground();
      break;
    case T::Alert:
      backend.pendingAlert().answerFromScript(e.answer, e.line);
      break;
  }
}
}  // namespace

void requestCapture(const std::string& path) {
  pendingCaptures().push_back(path);
}

struct RunLoop::State {
  State(engine::Application& a, Backend& b, RunOptions& o, const RunHooks& h)
      : app(a), backend(b), opts(o), hooks(h) {}
  // These four are references: the caller keeps the objects alive for as long as the RunLoop
  // exists.
  engine::Application& app;
  Backend& backend;
  RunOptions& opts;
  const RunHooks& hooks;
  std::unique_ptr<std::ofstream> record;
  size_t nextEvent = 0;
  std::vector<bool> shotDone;
  uint64_t frame = 0;
  bool started = false;
  // Shared by step() and deliver(), so a host that goes on calling after the end gets one log line
  // in all.
  bool saidNotRunning = false;
  bool saidOutside = false;
  bool drew = false;  // the last step drew its frame
};

namespace {
// Static, so that the log clock's callback can read the time without holding a pointer to a
// RunLoop.
double& frameTime() {
  static double t = 0;
  return t;
}
}  // namespace

RunLoop::RunLoop(engine::Application& app, Backend& backend, RunOptions& opts,
                 const RunHooks& hooks)
    : s_(std::make_unique<State>(app, backend, opts, hooks)) {}

RunLoop::~RunLoop() {
  stop();
}

bool RunLoop::running() const {
  return s_->started;
}

double RunLoop::time() const {
  // Multiplied from the count and not summed, so rounding errors do not pile up: frame 90 is 1.5
  // s.
  return static_cast<double>(s_->frame) * kFrameInterval;
}

int RunLoop::start() {
  // A second call while running changes nothing and tells the host to go on stepping.
  if (s_->started) return -1;
  RunOptions& opts = s_->opts;
  Backend& backend = s_->backend;
  if (opts.seed)
    engine::seedRandom(*opts.seed);
  else
    engine::seedRandomFromDevice();
  engine::Director::reset();
  auto* director = engine::Director::getInstance();
  director->setFrameSize(
      {static_cast<float>(opts.frameWidth), static_cast<float>(opts.frameHeight)});
  frameTime() = 0;
  s_->frame = 0;
  s_->nextEvent = 0;
  if (opts.logTime) engine::setLogClock([] { return frameTime(); });
  director->onSceneStarted = [](const std::string& name) {
    engine::log("scene: %s", name.c_str());
  };
  engine::AudioEngine::getInstance()->setTrace(opts.traceAudio);
  if (!opts.storeFile.empty()) engine::UserDefault::setStorePath(opts.storeFile);
  engine::Platform::setCurrent(&backend);

  if (!opts.recordFile.empty()) {
    s_->record = std::make_unique<std::ofstream>(opts.recordFile);
    if (!*s_->record) {
      std::fprintf(stderr, "--record: %s cannot be written\n", opts.recordFile.c_str());
      return 2;
    }
    *s_->record << "# recorded input: time (s) event x y (design points)\n";
  }

  // The game's GL attributes must be known before the backend makes its view.
  s_->app.initGLContextAttrs();
  std::string error;
  if (!backend.start(opts, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 3;
  }
  // Set before the launch, because stop() does nothing while this is false and a failed launch is
  // cleaned up through it.
  s_->started = true;
  if (s_->hooks.beforeLaunch) s_->hooks.beforeLaunch();
  if (!s_->app.applicationDidFinishLaunching()) {
    stop();
    return 1;
  }
  // step() indexes these flags by opts.screenshots, so that list must not grow once the run has
  // started.
  s_->shotDone.assign(opts.screenshots.size(), false);
  return -1;
}

bool RunLoop::drewLastFrame() const {
  return s_->drew;
}

bool RunLoop::step() {
  State& s = *s_;
  if (!s.started) {
    if (!s.saidNotRunning) engine::log("run: a frame was asked for while the game is not running");
    s.saidNotRunning = true;
    return false;
  }
  auto* director = engine::Director::getInstance();
  // The count goes up first, so the first step reaches 1/60 s, and events or screenshots set for
  // time 0 fall into it.
  double now = static_cast<double>(++s.frame) * kFrameInterval;
  frameTime() = now;
  if (s.hooks.onFrame) s.hooks.onFrame(now);
  auto& events = s.opts.script.events;
  // Stops at the first event still to come, which relies on the script being in time order.
  // kEpsilon keeps an event at 0.1 s from slipping to frame 7 should 6/60 come out a hair low.
  while (s.nextEvent < events.size() && events[s.nextEvent].time <= now + kEpsilon) {
    const ScriptEvent& e = events[s.nextEvent++];
    if (s.record) *s.record << formatEvent(e) << "\n";
    runner::deliver(e, s.app, s.backend);
  }
  std::vector<ScriptEvent> real;
  s.backend.pollInput(real);
  for (auto& e : real) {
    // Real input takes the time of the frame it is delivered in, which keeps the record in the
    // time order parseScript demands.
    e.time = now;
    if (s.record) *s.record << formatEvent(e) << "\n";
    runner::deliver(e, s.app, s.backend);
  }
  // Cleared before the quit test, so a step that ends there does not report the previous frame as
  // its own.
  s.drew = false;
  if (s.backend.quitRequested()) return false;

  director->stepLogic(static_cast<float>(kFrameInterval));

  auto& shots = s.opts.screenshots;
  bool due = !pendingCaptures().empty();
  for (size_t i = 0; i < shots.size(); ++i)
    if (!s.shotDone[i] && shots[i].first <= now + kEpsilon) due = true;
  // When the backend declines to draw, due shots and queued captures stay waiting for a later
  // frame.
  if (s.backend.needsDraw(due)) {
    s.backend.beginDraw();
    director->drawScene();
    s.backend.endDraw();
    s.drew = true;
    for (size_t i = 0; i < shots.size(); ++i) {
      if (s.shotDone[i] || shots[i].first > now + kEpsilon) continue;
      s.shotDone[i] = true;
      s.backend.capture(shots[i].second);
    }
    // Moved out before writing, so a path queued during a capture waits for the next drawn frame
    // and cannot disturb the loop over these.
    auto captures = std::move(pendingCaptures());
    // A moved-from vector is valid but its contents are unspecified; clear() makes it empty for
    // certain.
    pendingCaptures().clear();
    for (auto& path : captures) s.backend.capture(path);
  }
  // Called on steps that drew nothing as well. A requestCapture made here is served by a later
  // step, as this one's queue is already done.
  if (s.hooks.afterDraw) s.hooks.afterDraw(now);
  if (director->isEnded()) return false;
  // With --until 2 the run ends at frame 120, after that frame's logic, drawing and hooks.
  if (s.opts.until && now + kEpsilon >= *s.opts.until) return false;
  return true;
}

int RunLoop::stop() {
  if (!s_->started) return 0;
  // Cleared first, so a second call, such as the destructor's after run(), returns at once.
  s_->started = false;
  if (s_->record) s_->record->flush();
  s_->backend.stop();
  engine::Director::reset();
  engine::setLogClock({});
  // The backend belongs to the caller and may be destroyed next, so the engine must not keep
  // pointing at it.
  engine::Platform::setCurrent(nullptr);
  return 0;
}

void RunLoop::deliver(ScriptEvent e) {
  State& s = *s_;
  if (!s.started) {
    if (!s.saidNotRunning) engine::log("run: input arrived while the game is not running; dropped");
    s.saidNotRunning = true;
    return;
  }
  // Stamped with the time of the last step, since the event arrives between two steps.
  e.time = time();
  if (s.record) *s.record << formatEvent(e) << "\n";
  runner::deliver(e, s.app, s.backend);
}

void RunLoop::touch(ScriptEvent::Type type, int finger, float x, float y) {
  // clamp would hand a NaN straight back and turn an infinity into an edge, so both are dropped
  // before it.
  if (!std::isfinite(x) || !std::isfinite(y)) {
    engine::log("run: a touch at (%g, %g) is not a point; dropped", static_cast<double>(x),
                static_cast<double>(y));
    return;
  }
  engine::Size frame = engine::Director::getInstance()->getFrameSize();
  // In a 768x1024 frame x = 800 becomes 768. The touch is moved, not dropped, so a finger lifted
  // outside still ends its touch.
  float cx = std::clamp(x, 0.0f, frame.width), cy = std::clamp(y, 0.0f, frame.height);
  if ((cx != x || cy != y) && !s_->saidOutside && s_->started) {
    engine::log("run: a touch at (%.0f, %.0f) lies outside the %.0fx%.0f frame; taken at its edge",
                static_cast<double>(x), static_cast<double>(y), static_cast<double>(frame.width),
                static_cast<double>(frame.height));
    s_->saidOutside = true;
  }
  engine::Vec2 p = engine::Director::getInstance()->convertToGL({cx, cy});
  ScriptEvent e;
  e.type = type;
  e.finger = finger;
  e.x = p.x;
  e.y = p.y;
  deliver(e);
}

int run(engine::Application& app, Backend& backend, RunOptions& opts, const RunHooks& hooks) {
  RunLoop loop(app, backend, opts, hooks);
  int rc = loop.start();
  if (rc >= 0) return rc;
  while (loop.step()) backend.waitForNextFrame(kFrameInterval);
  // A run that ends at a time ends on its last picture, shown.
  if (loop.drewLastFrame()) backend.present();
  return loop.stop();
}

}  // namespace runner
