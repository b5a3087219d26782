// The main loop. Everything runs on this one thread, the host's calls included. What every
// platform shares happens here once: the sound device and the store it brings are installed,
// its frames are drawn by one renderer (made again for a new GL context), screenshots are
// written, and its touches turn from view units into design points.
#include "runtime/run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/io/atomic_file.h"
#include "engine/io/store.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "runtime/frame.h"
#include "runtime/view_points.h"

namespace runtime {
namespace {
constexpr double kEpsilon = 1e-6;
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
  engine::Application& app;
  Backend& backend;
  RunOptions& opts;
  const RunHooks& hooks;
  // The recording goes to a temporary file beside its target and takes its place at the end.
  std::unique_ptr<engine::PendingFile> record;
  size_t nextEvent = 0;
  std::vector<bool> shotDone;
  uint64_t frame = 0;
  bool started = false;
  bool saidNotRunning = false;
  bool saidOutside = false;
  bool drew = false;                        // the last step drew its frame
  bool fontsAsked = false;                  // the fonts are being got ready
  std::unique_ptr<Frame> screen;            // the renderer for the backend's context
  std::optional<unsigned> failedContext;    // a context no renderer could be made for
  bool ownAudio = false, ownStore = false;  // the backend's sound device and store are installed

  void recordEvent(const ScriptEvent& e) {
    if (record) record->write(formatEvent(e) + "\n");
  }

  // Puts the recording in place; false after one line when it could not be written.
  bool finishRecording() {
    if (!record) return true;
    std::string why;
    bool done = record->commit(&why);
    if (!done)
      engine::log("--record: %s not written (%s); the recording is lost", record->target().c_str(),
                  why.c_str());
    record.reset();
    return done;
  }

  // The backend's sound device and store go back to the runtime's own.
  void releaseServices() {
    if (ownAudio) engine::AudioEngine::getInstance()->setBackend(nullptr);
    if (ownStore) engine::UserDefault::setBackend(nullptr);
    ownAudio = ownStore = false;
  }

  // The frame for the surface's context, made (again) when it is a new one. The first failure
  // is the start's error; later ones are logged (once a context).
  bool ensureFrame(const Surface& surface, std::string* startError = nullptr) {
    if (screen && screen->context() == surface.context) return true;
    if (failedContext == surface.context) return false;
    bool again = screen != nullptr || failedContext.has_value();
    // The old renderer's names belong to the context that went: forget them, delete nothing.
    if (screen) screen->forgetContext();
    screen.reset();
    std::string why;
    screen = Frame::create(surface, opts.programCache, backend.glFeatures(), &why);
    if (screen) {
      failedContext.reset();
      backend.rendererMade(screen->renderer(), again);
      return true;
    }
    failedContext = surface.context;
    std::string said = backend.rendererFailed(why, again);
    if (startError)
      *startError = said;
    else if (!said.empty())
      engine::log("%s", said.c_str());
    return false;
  }

  bool logicFrame();
  bool over() const;
  void drawFrame();

  // A platform's touch in view units becomes one in design points; false: it starts on a bar.
  bool toDesignPoints(ScriptEvent& e) const {
    if (!e.inView) return true;
    ViewArea view;
    std::optional<engine::Size> size = backend.viewSize();
    view.width = size ? static_cast<int>(size->width) : opts.frameWidth;
    view.height = size ? static_cast<int>(size->height) : opts.frameHeight;
    view.frameWidth = opts.frameWidth;
    view.frameHeight = opts.frameHeight;
    view.design = engine::Director::getInstance()->getWinSize();
    auto p = toDesign(view, e.x, e.y, e.type == ScriptEvent::Type::Down);
    if (!p) return false;
    e.x = p->x;
    e.y = p->y;
    e.inView = false;
    return true;
  }
};

namespace {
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
  return static_cast<double>(s_->frame) * kFrameInterval;
}

int RunLoop::start() {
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
    engine::traceLog("scene: %s", name.c_str());
  };
  engine::AudioEngine::getInstance()->setTrace(opts.traceAudio);
  if (!opts.storeFile.empty()) engine::UserDefault::setStorePath(opts.storeFile);
  if (auto keeper = backend.storeKeeper()) {
    engine::UserDefault::setBackend(std::move(keeper));
    s_->ownStore = true;
  }
  engine::Platform::setCurrent(&backend);

  if (!opts.recordFile.empty()) {
    std::string why;
    // A recording is remade by playing again: no need to sync it.
    s_->record =
        engine::PendingFile::create(opts.recordFile, &why, {.durable = false, .makeFolder = false});
    if (!s_->record) {
      std::fprintf(stderr, "--record: %s cannot be written (%s)\n", opts.recordFile.c_str(),
                   why.c_str());
      s_->releaseServices();
      return 2;
    }
    s_->record->write("# recorded input: time (s) event x y (design points)\n");
  }

  // The game's GL attributes must be known before the backend makes its view.
  s_->app.initGLContextAttrs();
  std::string error;
  bool opened = backend.start(opts, &error);
  if (opened) {
    auto surface = backend.surface(SurfaceAsk::AtStart);
    opened = !surface || s_->ensureFrame(*surface, &error);
    if (!opened) backend.stop();
  }
  if (!opened) {
    std::fprintf(stderr, "%s\n", error.c_str());
    s_->releaseServices();
    return 3;
  }
  if (auto audio = backend.audioDevice()) {
    engine::AudioEngine::getInstance()->setBackend(std::move(audio));
    s_->ownAudio = true;
  }
  s_->started = true;
  if (s_->hooks.beforeLaunch) s_->hooks.beforeLaunch();
  if (!s_->app.applicationDidFinishLaunching()) {
    stop();
    return 1;
  }
  s_->shotDone.assign(opts.screenshots.size(), false);
  return -1;
}

bool RunLoop::drewLastFrame() const {
  return s_->drew;
}

bool RunLoop::step() {
  return advance(1);
}

// One frame of logic on the 1/60 s clock: the due script events, real input, the logic step.
// false: the player quit.
bool RunLoop::State::logicFrame() {
  double now = static_cast<double>(++frame) * kFrameInterval;
  frameTime() = now;
  if (hooks.onFrame) hooks.onFrame(now);
  auto& events = opts.script.events;
  while (nextEvent < events.size() && events[nextEvent].time <= now + kEpsilon) {
    const ScriptEvent& e = events[nextEvent++];
    recordEvent(e);
    runtime::deliver(e, app, backend);
  }
  std::vector<ScriptEvent> real;
  backend.pollInput(real);
  for (auto& e : real) {
    if (!toDesignPoints(e)) continue;
    e.time = now;
    recordEvent(e);
    runtime::deliver(e, app, backend);
  }
  drew = false;
  if (backend.quitRequested()) return false;
  engine::Director::getInstance()->stepLogic(static_cast<float>(kFrameInterval));
  return true;
}

bool RunLoop::State::over() const {
  double now = static_cast<double>(frame) * kFrameInterval;
  return engine::Director::getInstance()->isEnded() ||
         (opts.until && now + kEpsilon >= *opts.until);
}

// The frame as it stands, drawn where the backend offers a surface, and the screenshots due.
void RunLoop::State::drawFrame() {
  double now = static_cast<double>(frame) * kFrameInterval;
  auto& shots = opts.screenshots;
  bool due = !pendingCaptures().empty();
  for (size_t i = 0; i < shots.size(); ++i)
    if (!shotDone[i] && shots[i].first <= now + kEpsilon) due = true;
  auto surface = backend.surface(due ? SurfaceAsk::FrameWithPicture : SurfaceAsk::Frame);
  if (surface && ensureFrame(*surface)) {
    screen->begin(*surface, opts.frameWidth, opts.frameHeight);
    engine::Director::getInstance()->drawScene();
    screen->end(backend.overlay());
    drew = true;
    for (size_t i = 0; i < shots.size(); ++i) {
      if (shotDone[i] || shots[i].first > now + kEpsilon) continue;
      shotDone[i] = true;
      screen->capture(shots[i].second);
    }
    auto captures = std::move(pendingCaptures());
    pendingCaptures().clear();
    for (auto& path : captures) screen->capture(path);
  }
  if (hooks.afterDraw) hooks.afterDraw(now);
}

bool RunLoop::advance(int frames) {
  State& s = *s_;
  if (!s.started) {
    if (!s.saidNotRunning) engine::log("run: a frame was asked for while the game is not running");
    s.saidNotRunning = true;
    return false;
  }
  for (int i = 0; i < frames; ++i) {
    if (!s.logicFrame()) return false;
    if (s.over()) break;  // the run ends on this frame's picture
  }
  // Once the first frame is out (not in a run that ends with it), so that the first text drawn
  // finds the fonts ready and the first frame has the machine to itself.
  if (s.frame >= 2 && !s.fontsAsked && !s.over()) {
    engine::Label::prepareFonts();
    s.fontsAsked = true;
  }
  s.drawFrame();
  return !s.over();
}

// The game goes first, then what it played through and drew with (sound and GPU storage
// before the context and the device they belong to), then the platform.
int RunLoop::stop() {
  if (!s_->started) return 0;
  s_->started = false;
  int code = s_->finishRecording() ? 0 : kExitOutputLost;
  engine::Director::reset();
  s_->releaseServices();
  s_->screen.reset();
  s_->failedContext.reset();
  s_->backend.stop();
  engine::setLogClock({});
  engine::Platform::setCurrent(nullptr);
  return code;
}

void RunLoop::deliver(ScriptEvent e) {
  State& s = *s_;
  if (!s.started) {
    if (!s.saidNotRunning) engine::log("run: input arrived while the game is not running; dropped");
    s.saidNotRunning = true;
    return;
  }
  if (!s.toDesignPoints(e)) return;
  e.time = time();
  s.recordEvent(e);
  runtime::deliver(e, s.app, s.backend);
}

void RunLoop::touch(ScriptEvent::Type type, int finger, float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) {
    engine::log("run: a touch at (%g, %g) is not a point; dropped", static_cast<double>(x),
                static_cast<double>(y));
    return;
  }
  // A host's touch outside its own view is a fault of the host's: said once, taken at the edge.
  auto view = s_->backend.viewSize();
  float w = view ? view->width : static_cast<float>(s_->opts.frameWidth);
  float h = view ? view->height : static_cast<float>(s_->opts.frameHeight);
  float cx = std::clamp(x, 0.0f, w), cy = std::clamp(y, 0.0f, h);
  if ((cx != x || cy != y) && !s_->saidOutside && s_->started) {
    engine::log("run: a touch at (%.0f, %.0f) lies outside the %.0fx%.0f frame; taken at its edge",
                static_cast<double>(x), static_cast<double>(y), static_cast<double>(w),
                static_cast<double>(h));
    s_->saidOutside = true;
  }
  ScriptEvent e;
  e.type = type;
  e.finger = finger;
  e.x = cx;
  e.y = cy;
  e.inView = true;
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

}  // namespace runtime
