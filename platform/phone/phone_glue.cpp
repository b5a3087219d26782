// The engine's glue: the run a phone drives, its services connected to the glue object, and the
// guard. Everything runs on the thread that called start (a phone's render thread); a call from
// another thread, before the start or after the end is refused with one log line.
#include "phone/phone_glue.h"

#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <thread>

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
// Lines logged before the glue object arrives, handed to it when it does.
constexpr size_t kEarlyLines = 200;

struct Glue {
  std::shared_ptr<JavaServices> services;
  std::unique_ptr<PhoneBackend> backend;
  runtime::RunOptions opts;
  runtime::RunHooks hooks;
  std::unique_ptr<runtime::RunLoop> loop;
  std::thread::id thread;
  bool traceAudio = false;
  bool logTime = false;
  bool ended = false;  // the game ended itself; stop() has nothing left to do
  std::deque<std::string> early;
  bool inJavaLog = false;
};

Glue& glue() {
  static Glue g;
  return g;
}

bool running() {
  return glue().loop && glue().loop->running();
}

void keepEarly(const std::string& line) {
  auto& early = glue().early;
  if (early.size() == kEarlyLines) early.pop_front();
  early.push_back(line);
}

// Each log line goes to the glue's log under the tag "main"; a line the Java log itself
// causes (it threw) stays on standard error.
void toJavaLog(const std::string& line) {
  Glue& g = glue();
  if (g.inJavaLog || !g.services || !g.services->has(Service::Log)) {
    std::fprintf(stderr, "%s\n", line.c_str());
    return;
  }
  g.inJavaLog = true;
  jnisupport::Args a(g.services->env());
  g.services->call(Service::Log, a.str("main").str(line));
  g.inJavaLog = false;
}

void connectLog() {
  engine::setLogQuiet(true);
  engine::setLogSink(toJavaLog);
  auto early = std::move(glue().early);
  glue().early.clear();
  for (const std::string& line : early) toJavaLog(line);
}

void disconnectLog() {
  engine::setLogSink({});
  engine::setLogQuiet(false);
}

// A frame size a phone could have; anything else is replaced by the default portrait frame.
std::pair<int, int> saneFrame(jint w, jint h) {
  if (w > 0 && h > 0 && w <= kLargestSide && h <= kLargestSide) return {w, h};
  engine::log("phone: a %dx%d frame cannot be; starting at %dx%d", static_cast<int>(w),
              static_cast<int>(h), kDefaultWidth, kDefaultHeight);
  return {kDefaultWidth, kDefaultHeight};
}

void release() {
  Glue& g = glue();
  if (g.loop) g.loop->stop();
  g.loop.reset();
  g.backend.reset();
  engine::FileUtils::getInstance()->setFileSource({});
  disconnectLog();
  g.services.reset();
}

}  // namespace

bool start(JNIEnv* env, jobject services, int width, int height) {
  Glue& g = glue();
  if (running()) {
    engine::log("phone: start: the game is running already");
    return true;
  }
  engine::Application* app = engine::Application::getInstance();
  if (!services || !app) {
    engine::log("phone: start: %s; the game does not start",
                services ? "the library made no application at load" : "no glue object was given");
    return false;
  }
  g.services = std::make_shared<JavaServices>(env, services);
  connectLog();
  auto [w, h] = saneFrame(width, height);
  g.opts = {};
  g.opts.frameWidth = w;
  g.opts.frameHeight = h;
  g.opts.traceAudio = g.traceAudio;
  g.opts.logTime = g.logTime;
  g.backend = std::make_unique<PhoneBackend>(g.services);
  // Where the host named no folder of the app's files, they are read through the glue object.
  if (engine::FileUtils::getInstance()->getDefaultResourceRoot().empty())
    engine::FileUtils::getInstance()->setFileSource(makeJavaFiles(g.services));
  g.loop = std::make_unique<runtime::RunLoop>(*app, *g.backend, g.opts, g.hooks);
  g.thread = std::this_thread::get_id();
  g.ended = false;
  int rc = g.loop->start();
  if (rc >= 0) {
    engine::log("phone: the game did not start (code %d)", rc);
    release();
    return false;
  }
  return true;
}

bool admitCall(const char* what) {
  if (!running()) {
    engine::log("phone: %s: the game is not running; ignored", what);
    return false;
  }
  if (std::this_thread::get_id() != glue().thread) {
    engine::log("phone: %s: called on a thread other than the game's; ignored", what);
    return false;
  }
  return true;
}

void onLoad(JavaVM* vm) {
  jnisupport::setVM(vm);
  engine::setLogSink(keepEarly);
}

jintArray glContextAttributes(JNIEnv* env) {
  if (engine::Application* app = engine::Application::getInstance()) app->initGLContextAttrs();
  engine::GLContextAttrs a = engine::Application::getGLContextAttrs();
  const jint values[] = {a.red, a.green, a.blue, a.alpha, a.depth, a.stencil};
  jintArray out = env->NewIntArray(6);
  if (out) env->SetIntArrayRegion(out, 0, 6, values);
  return out;
}

void setLanguage(JNIEnv* env, jstring code) {
  engine::Application* app = engine::Application::getInstance();
  auto text = jnisupport::toUtf8(env, code);
  if (!app || !text) {
    engine::log("phone: setLanguage: %s; the language stays \"%s\"",
                text ? "no application" : "no language code was given",
                app ? app->getCurrentLanguageCode().c_str() : "");
    return;
  }
  app->setCurrentLanguageCode(*text);
}

void setResourceRoot(JNIEnv* env, jstring folder) {
  auto text = jnisupport::toUtf8(env, folder);
  if (!text) {
    engine::log("phone: setResourceRoot: no folder was given; ignored");
    return;
  }
  engine::FileUtils::getInstance()->setDefaultResourceRoot(*text);
}

void traceAudio(bool on) {
  glue().traceAudio = on;
  engine::AudioEngine::getInstance()->setTrace(on);
}

void logTime(bool on) {
  glue().logTime = on;
}

bool step() {
  if (!admitCall("step")) return false;
  if (glue().loop->step()) return true;
  // The game ended (the exit dialog's yes): the run is over and its services are let go.
  release();
  glue().ended = true;
  return false;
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
  if (admitCall(row.what)) glue().loop->touch(row.type, id, x, y);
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
  if (!admitCall(row.what)) return;
  ScriptEvent e;
  e.type = row.type;
  glue().loop->deliver(e);
}

void stop() {
  if (!glue().loop) {
    if (!glue().ended) engine::log("phone: stop: the game is not running; ignored");
    return;
  }
  release();
}

}  // namespace phone
