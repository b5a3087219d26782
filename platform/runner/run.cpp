// The main loop. Everything runs on this one thread, the host's calls included.
#include "runner/run.h"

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

int run(engine::Application& app, Backend& backend, RunOptions& opts, const RunHooks& hooks) {
  if (opts.seed)
    engine::seedRandom(*opts.seed);
  else
    engine::seedRandomFromDevice();
  engine::Director::reset();
  auto* director = engine::Director::getInstance();
  director->setFrameSize(
      {static_cast<float>(opts.frameWidth), static_cast<float>(opts.frameHeight)});
  static double frameTime = 0;
  frameTime = 0;
  if (opts.logTime) engine::setLogClock([] { return frameTime; });
  director->onSceneStarted = [](const std::string& name) {
    engine::log("scene: %s", name.c_str());
  };
  engine::AudioEngine::getInstance()->setTrace(opts.traceAudio);
  if (!opts.storeFile.empty()) engine::UserDefault::setStorePath(opts.storeFile);
  engine::Platform::setCurrent(&backend);

  std::unique_ptr<std::ofstream> record;
  if (!opts.recordFile.empty()) {
    record = std::make_unique<std::ofstream>(opts.recordFile);
    if (!*record) {
      std::fprintf(stderr, "--record: %s cannot be written\n", opts.recordFile.c_str());
      return 2;
    }
    *record << "# recorded input: time (s) event x y (design points)\n";
  }

  std::string error;
  if (!backend.start(opts, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 3;
  }
  if (hooks.beforeLaunch) hooks.beforeLaunch();
  app.initGLContextAttrs();
  if (!app.applicationDidFinishLaunching()) {
    backend.stop();
    return 1;
  }

  size_t nextEvent = 0;
  auto& events = opts.script.events;
  std::vector<bool> shotDone(opts.screenshots.size(), false);
  int exitCode = 0;
  for (uint64_t frame = 1;; ++frame) {
    double now = static_cast<double>(frame) * kFrameInterval;
    frameTime = now;
    if (hooks.onFrame) hooks.onFrame(now);
    while (nextEvent < events.size() && events[nextEvent].time <= now + kEpsilon) {
      const ScriptEvent& e = events[nextEvent++];
      if (record) *record << formatEvent(e) << "\n";
      deliver(e, app, backend);
    }
    std::vector<ScriptEvent> real;
    backend.pollInput(real);
    for (auto& e : real) {
      e.time = now;
      if (record) *record << formatEvent(e) << "\n";
      deliver(e, app, backend);
    }
    if (backend.quitRequested()) break;

    director->stepLogic(static_cast<float>(kFrameInterval));

    bool due = !pendingCaptures().empty();
    for (size_t i = 0; i < opts.screenshots.size(); ++i)
      if (!shotDone[i] && opts.screenshots[i].first <= now + kEpsilon) due = true;
    if (backend.needsDraw(due)) {
      backend.beginDraw();
      director->drawScene();
      backend.endDraw();
      for (size_t i = 0; i < opts.screenshots.size(); ++i) {
        if (shotDone[i] || opts.screenshots[i].first > now + kEpsilon) continue;
        shotDone[i] = true;
        backend.capture(opts.screenshots[i].second);
      }
      auto captures = std::move(pendingCaptures());
      pendingCaptures().clear();
      for (auto& path : captures) backend.capture(path);
    }
    if (hooks.afterDraw) hooks.afterDraw(now);
    if (director->isEnded()) break;
    if (opts.until && now + kEpsilon >= *opts.until) break;
    backend.waitForNextFrame(kFrameInterval);
  }
  if (record) record->flush();
  backend.stop();
  engine::Director::reset();
  engine::setLogClock({});
  engine::Platform::setCurrent(nullptr);
  return exitCode;
}

}  // namespace runner
