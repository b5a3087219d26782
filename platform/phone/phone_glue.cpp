// The engine's glue: the run a phone drives, its services connected to the glue object, and
// the hand-over between threads. One lock keeps the run to one thread at a time (re-entered by
// the game thread when Java calls back into a native during a frame); what other threads ask
// for waits in an inbox the game thread empties at the start of its next frame, so no call of
// theirs blocks behind a frame or reaches Java off the game thread.
#include "phone/phone_glue.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/core/application.h"
#include "engine/io/file_utils.h"
#include "engine/log.h"
#include "phone/java_services.h"
#include "phone/jni_support.h"
#include "phone/phone_backend.h"
#include "runtime/run.h"

namespace phone {
namespace {

using runtime::ScriptEvent;
constexpr int kLargestSide = 16384;
constexpr int kDefaultWidth = 768, kDefaultHeight = 1024;
// Lines kept while no glue object can take them (before the start, after the end, from other
// threads), handed to it when it can.
constexpr size_t kKeptLines = 200;
// After a stall (a long pause, a slow frame) the game catches up this many frames at most.
constexpr int kMostFramesPerStep = 4;
constexpr int64_t kNanosPerSecond = 1'000'000'000;

struct Pacing {
  std::optional<int64_t> last;  // the frame time of the last paced step
  int64_t owed = 0;             // time not yet stepped, in nanoseconds times 60
  bool saidBackwards = false;
};

struct Glue {
  std::recursive_mutex run;  // held while the game starts, runs a frame or stops
  std::shared_ptr<JavaServices> services;
  std::unique_ptr<PhoneBackend> backend;
  runtime::RunOptions opts;
  runtime::RunHooks hooks;
  std::unique_ptr<runtime::RunLoop> loop;
  std::atomic<bool> running{false};
  std::atomic<std::thread::id> thread;  // the game thread
  std::atomic<bool> traceAudio{false}, logTime{false};
  std::atomic<bool> ended{false};  // the game ended itself; stop() has nothing left to do
  bool stepping = false;           // the game thread is inside a frame (Java may call back into us)
  Pacing pacing;

  std::mutex inboxLock;  // guards inbox and stopAsked
  std::vector<std::function<void()>> inbox;
  bool stopAsked = false;

  std::mutex logLock;  // guards kept
  std::deque<std::string> kept;
  bool inJavaLog = false;  // only the game thread touches it
};

Glue& glue() {
  static Glue g;
  return g;
}

bool onGameThread() {
  return glue().running && glue().thread.load() == std::this_thread::get_id();
}

void keep(const std::string& line) {
  Glue& g = glue();
  std::lock_guard<std::mutex> lock(g.logLock);
  if (g.kept.size() == kKeptLines) g.kept.pop_front();
  g.kept.push_back(line);
}

void toJava(const std::string& line) {
  Glue& g = glue();
  g.inJavaLog = true;
  jnisupport::Args a(g.services->env());
  g.services->call(Service::Log, a.str("main").str(line));
  g.inJavaLog = false;
}

// Lines kept meanwhile go first, in their order.
void handKeptLines() {
  Glue& g = glue();
  if (!g.services || !g.services->has(Service::Log)) return;
  std::deque<std::string> lines;
  {
    std::lock_guard<std::mutex> lock(g.logLock);
    lines.swap(g.kept);
  }
  for (const std::string& line : lines) toJava(line);
}

// Each log line goes to the glue's log under the tag "main" when it is made on the game thread;
// any other line is kept for the game thread's next frame (or the next start) and also written
// to standard error. A line the Java log itself causes (it threw) stays on standard error.
void logSink(const std::string& line) {
  Glue& g = glue();
  // Only the game thread looks at the glue object: it may be let go at any moment.
  bool gameThread = onGameThread();
  if (gameThread && !g.inJavaLog && g.services && g.services->has(Service::Log)) {
    handKeptLines();
    toJava(line);
    return;
  }
  if (!(gameThread && g.inJavaLog)) keep(line);
  std::fprintf(stderr, "%s\n", line.c_str());
}

// A frame size a phone could have; anything else is replaced by the default portrait frame.
std::pair<int, int> saneFrame(jint w, jint h) {
  if (w > 0 && h > 0 && w <= kLargestSide && h <= kLargestSide) return {w, h};
  engine::log("phone: a %dx%d frame cannot be; starting at %dx%d", static_cast<int>(w),
              static_cast<int>(h), kDefaultWidth, kDefaultHeight);
  return {kDefaultWidth, kDefaultHeight};
}

// Ends the run and lets its services go. The caller holds the run lock on the game thread.
void release() {
  Glue& g = glue();
  if (g.loop) g.loop->stop();
  g.running = false;
  g.loop.reset();
  g.backend.reset();
  engine::FileUtils::getInstance()->setFileSource({});
  g.services.reset();
  std::lock_guard<std::mutex> lock(g.inboxLock);
  g.inbox.clear();
  g.stopAsked = false;
}

// What other threads handed over, run on the game thread; false when one of them was stop().
bool emptyInbox() {
  Glue& g = glue();
  std::vector<std::function<void()>> calls;
  bool stop = false;
  {
    std::lock_guard<std::mutex> lock(g.inboxLock);
    calls.swap(g.inbox);
    stop = g.stopAsked;
  }
  for (auto& call : calls) call();
  return !stop;
}

// Frames owed for a step at display time t.
int framesFor(int64_t t) {
  Pacing& p = glue().pacing;
  if (!p.last) {
    p.last = t;
    return 1;
  }
  int64_t elapsed = t - *p.last;
  p.last = t;
  if (elapsed < 0) {
    if (!p.saidBackwards)
      engine::log("phone: step: the frame time went back by %lld ns; taken as no time",
                  static_cast<long long>(-elapsed));
    p.saidBackwards = true;
    return 0;
  }
  // Whole 1/60 s steps, the rest carried to the next frame: exact in whole nanoseconds.
  constexpr int64_t kMostOwed = kMostFramesPerStep * kNanosPerSecond;
  p.owed += elapsed > kMostOwed / 60 ? kMostOwed : elapsed * 60;
  int frames = static_cast<int>(p.owed / kNanosPerSecond);
  if (frames > kMostFramesPerStep) frames = kMostFramesPerStep;
  p.owed -= static_cast<int64_t>(frames) * kNanosPerSecond;
  if (p.owed >= kNanosPerSecond) p.owed = 0;  // a long stall is not replayed
  return frames;
}

// One step of `frames` frames on the calling thread, which becomes the game thread.
bool runFrames(const char* name, const std::function<int()>& frames) {
  Glue& g = glue();
  std::lock_guard<std::recursive_mutex> lock(g.run);
  if (!g.running) {
    engine::log("phone: %s: the game is not running; ignored", name);
    return false;
  }
  g.thread = std::this_thread::get_id();
  handKeptLines();
  g.stepping = true;
  bool more = emptyInbox() && g.loop->advance(frames());
  g.stepping = false;
  if (!more || !emptyInbox()) {
    // The game ended (the exit dialog's yes), or stop() came from another thread.
    release();
    g.ended = true;
    return false;
  }
  return true;
}

}  // namespace

void handOver(const char* name, std::function<void()> what) {
  Glue& g = glue();
  if (!g.running) {
    engine::log("phone: %s: the game is not running; ignored", name);
    return;
  }
  if (onGameThread()) {
    std::lock_guard<std::recursive_mutex> lock(g.run);
    if (g.running) what();
    return;
  }
  std::lock_guard<std::mutex> lock(g.inboxLock);
  g.inbox.push_back(std::move(what));
}

bool start(JNIEnv* env, jobject services, int width, int height) {
  Glue& g = glue();
  std::lock_guard<std::recursive_mutex> lock(g.run);
  if (g.running) {
    bool stopAsked = false;
    {
      std::lock_guard<std::mutex> inbox(g.inboxLock);
      stopAsked = g.stopAsked;
    }
    if (!stopAsked) {
      engine::log("phone: start: the game is running already");
      return true;
    }
    // A stop from another thread that no frame has carried out yet: it ends the old run here.
    g.thread = std::this_thread::get_id();
    release();
  }
  engine::Application* app = engine::Application::getInstance();
  if (!services || !app) {
    engine::log("phone: start: %s; the game does not start",
                services ? "the library made no application at load" : "no glue object was given");
    return false;
  }
  g.services = std::make_shared<JavaServices>(env, services);
  g.thread = std::this_thread::get_id();
  g.running = true;  // from here on lines of this thread reach the glue's log
  handKeptLines();
  auto [w, h] = saneFrame(width, height);
  g.opts = {};
  g.opts.frameWidth = w;
  g.opts.frameHeight = h;
  g.opts.traceAudio = g.traceAudio;
  g.opts.logTime = g.logTime;
  g.pacing = {};
  g.backend = std::make_unique<PhoneBackend>(g.services);
  // Where the host named no folder of the app's files, they are read through the glue object.
  if (engine::FileUtils::getInstance()->getDefaultResourceRoot().empty())
    engine::FileUtils::getInstance()->setFileSource(makeJavaFiles(g.services));
  g.loop = std::make_unique<runtime::RunLoop>(*app, *g.backend, g.opts, g.hooks);
  g.ended = false;
  int rc = g.loop->start();
  if (rc >= 0) {
    engine::log("phone: the game did not start (code %d)", rc);
    release();
    return false;
  }
  return true;
}

void onLoad(JavaVM* vm) {
  jnisupport::setVM(vm);
  engine::setLogSink(logSink);
  engine::setLogQuiet(true);  // the sink writes what does not reach the glue's log
}

jintArray glContextAttributes(JNIEnv* env) {
  engine::GLContextAttrs a;
  {
    std::lock_guard<std::recursive_mutex> lock(glue().run);
    if (engine::Application* app = engine::Application::getInstance()) app->initGLContextAttrs();
    a = engine::Application::getGLContextAttrs();
  }
  const jint values[] = {a.red, a.green, a.blue, a.alpha, a.depth, a.stencil};
  jintArray out = env->NewIntArray(6);
  if (out) env->SetIntArrayRegion(out, 0, 6, values);
  return out;
}

// Before the start (what a host does) these take effect at once; while the game runs, on the
// game thread.
namespace {
void beforeOrDuring(const char* name, std::function<void()> what) {
  Glue& g = glue();
  {
    std::lock_guard<std::recursive_mutex> lock(g.run);
    if (!g.running) return what();
  }
  handOver(name, std::move(what));
}
}  // namespace

void setLanguage(JNIEnv* env, jstring code) {
  auto text = jnisupport::toUtf8(env, code);
  beforeOrDuring("setLanguage", [text] {
    engine::Application* app = engine::Application::getInstance();
    if (!app || !text) {
      engine::log("phone: setLanguage: %s; the language stays \"%s\"",
                  text ? "no application" : "no language code was given",
                  app ? app->getCurrentLanguageCode().c_str() : "");
      return;
    }
    app->setCurrentLanguageCode(*text);
  });
}

void setResourceRoot(JNIEnv* env, jstring folder) {
  auto text = jnisupport::toUtf8(env, folder);
  if (!text) {
    engine::log("phone: setResourceRoot: no folder was given; ignored");
    return;
  }
  beforeOrDuring("setResourceRoot",
                 [text] { engine::FileUtils::getInstance()->setDefaultResourceRoot(*text); });
}

void traceAudio(bool on) {
  glue().traceAudio = on;
  beforeOrDuring("traceAudio", [on] { engine::AudioEngine::getInstance()->setTrace(on); });
}

void logTime(bool on) {
  glue().logTime = on;
}

void surfaceCreated() {
  // Before the start there is nothing to make again: the first frame makes it all.
  if (!glue().running) return;
  handOver("surfaceCreated", [] {
    if (glue().backend) glue().backend->newContext();
  });
}

void surfaceChanged(int width, int height) {
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) {
    engine::log("phone: surfaceChanged: a %dx%d surface cannot be; the size stays", width, height);
    return;
  }
  if (!glue().running) return;  // the start's size is the surface's
  handOver("surfaceChanged", [width, height] {
    if (glue().backend) glue().backend->resize(width, height);
  });
}

bool step() {
  return runFrames("step", [] { return 1; });
}

bool stepAt(int64_t frameTimeNanos) {
  return runFrames("step", [frameTimeNanos] { return framesFor(frameTimeNanos); });
}

void touch(Finger phase, int id, float x, float y) {
  struct Row {
    Finger phase;
    ScriptEvent::Type type;
    const char* what;
  };
  static constexpr Row kRows[] = {{Finger::Down, ScriptEvent::Type::Down, "touchDown"},
                                  {Finger::Move, ScriptEvent::Type::Move, "touchMove"},
                                  {Finger::Up, ScriptEvent::Type::Up, "touchUp"},
                                  {Finger::Cancel, ScriptEvent::Type::Cancel, "touchCancel"}};
  const Row& row = kRows[static_cast<size_t>(phase)];
  handOver(row.what, [type = row.type, id, x, y] {
    if (glue().loop) glue().loop->touch(type, id, x, y);
  });
}

void event(AppEvent kind) {
  struct Row {
    AppEvent kind;
    ScriptEvent::Type type;
    const char* what;
  };
  static constexpr Row kRows[] = {
      {AppEvent::Back, ScriptEvent::Type::KeyBack, "keyBack"},
      {AppEvent::Background, ScriptEvent::Type::Background, "background"},
      {AppEvent::Foreground, ScriptEvent::Type::Foreground, "foreground"}};
  const Row& row = kRows[static_cast<size_t>(kind)];
  handOver(row.what, [type = row.type] {
    ScriptEvent e;
    e.type = type;
    if (glue().loop) glue().loop->deliver(e);
  });
}

void stop() {
  Glue& g = glue();
  if (!g.running) {
    if (!g.ended) engine::log("phone: stop: the game is not running; ignored");
    return;
  }
  // Inside a frame (a service or host method calling back) the frame finishes first.
  if (onGameThread() && !g.stepping) {
    std::lock_guard<std::recursive_mutex> lock(g.run);
    if (g.running) release();
    return;
  }
  std::lock_guard<std::mutex> lock(g.inboxLock);
  g.stopAsked = true;
}

}  // namespace phone
