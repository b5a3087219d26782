// The warm-up's thread and contexts: surfaceless EGL (no window, nothing of X) with a pbuffer of
// the window's sizes, whose pixel format is the window's, so that its "screen" states are
// compiled for the window's format. The driver and its threads go once it is done.
#include "desktop/driver_warmup.h"

#include <GLES2/gl2.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/io/atomic_file.h"
#include "engine/io/file_utils.h"
#include "engine/render/state_warmup.h"
#include "headless/egl_context.h"

namespace desktop {
namespace {

constexpr std::chrono::seconds kFirstFrameLimit{2};
constexpr const char* kNoteName = "/driver-shaders-made";
constexpr engine::FileKind kNoteFile{"the driver warm-up's note", size_t{64} << 10};

std::string glString(GLenum name) {
  const char* s = reinterpret_cast<const char*>(glGetString(name));
  return s ? s : "";
}

// The note: the driver on its first two lines, then each state it has made shaders for.
std::string driverLines() {
  return glString(GL_RENDERER) + "\n" + glString(GL_VERSION) + "\n";
}

// The states of `list` a note for this driver does not name yet, in the list's order.
engine::DrawStateList statesToMake(const engine::DrawStateList& list, const std::string& note) {
  const std::string driver = driverLines();
  const bool sameDriver = note.rfind(driver, 0) == 0;
  engine::DrawStateList left;
  for (size_t i = 0; i < list.states.size(); ++i) {
    std::string line = "\n";
    line += describe(list.states[i]);
    line += '\n';
    if (sameDriver && note.find(line, driver.size() - 1) != std::string::npos) continue;
    left.states.push_back(list.states[i]);
    if (i < list.firstFrame) ++left.firstFrame;
  }
  return left;
}

}  // namespace

struct DriverWarmup::Work {
  engine::GLContextAttrs sizes;
  engine::DrawStateList list;  // the states still to make
  std::string notePath, note;  // the note as it stands; the states made are added to it
  std::atomic<bool> stop{false};
  std::mutex m;
  std::condition_variable changed;
  size_t drawn = 0;
  bool over = false, firstFrameShown = false;
  std::thread thread;

  void setDrawn(size_t n) {
    std::unique_lock<std::mutex> l(m);
    drawn = n;
    changed.notify_all();
    // The rest waits until the first frame is out: on a machine of few cores the compiler
    // would take the first frame's time.
    if (n == list.firstFrame)
      changed.wait_for(l, kFirstFrameLimit, [this] { return firstFrameShown || stop; });
  }

  // A context of its own for each state: what the driver compiles for a state drawn after
  // others in one context is not always what it compiles for the same state in the game's.
  void run() {
    std::string error;
    // Holds the display (and the driver with it) across the states' contexts.
    auto display = headless::EglContext::create(&error);
    if (display) display->endDisplayWhenDone();
    for (size_t i = 0; display && i < list.states.size() && !stop; ++i) {
      auto context = headless::EglContext::createWithSurface(sizes, &error);
      if (!context || !engine::warmUpDrawState(list.states[i], &error)) break;
      note += describe(list.states[i]) + "\n";
      setDrawn(i + 1);
    }
    // What was made is noted even when the game ends first: the next start makes the rest.
    if (drawn > 0 && !notePath.empty())
      engine::writeFileAtomically(notePath, note, &error, {.durable = false});
    std::lock_guard<std::mutex> l(m);
    over = true;
    changed.notify_all();
  }
};

std::unique_ptr<DriverWarmup> DriverWarmup::begin(const engine::GLContextAttrs& sizes,
                                                  engine::DrawStateList states,
                                                  const std::string& noteFolder) {
  if (states.states.empty() || glString(GL_VERSION).rfind("OpenGL ES", 0) != 0) return nullptr;
  auto work = std::make_unique<Work>();
  std::string had;
  if (!noteFolder.empty()) {
    work->notePath = noteFolder + kNoteName;
    had = engine::readFileBounded(work->notePath, kNoteFile).bytes.value_or("");
  }
  work->list = statesToMake(states, had);
  if (work->list.states.empty()) return nullptr;
  work->note = had.rfind(driverLines(), 0) == 0 ? had : driverLines();
  work->sizes = sizes;
  work->thread = std::thread([w = work.get()] { w->run(); });
  return std::unique_ptr<DriverWarmup>(new DriverWarmup(std::move(work)));
}

DriverWarmup::DriverWarmup(std::unique_ptr<Work> work) : work_(std::move(work)) {}

DriverWarmup::~DriverWarmup() {
  {
    std::lock_guard<std::mutex> l(work_->m);
    work_->stop = true;
    work_->changed.notify_all();
  }
  if (work_->thread.joinable()) work_->thread.join();
}

void DriverWarmup::firstFrameShown() {
  std::lock_guard<std::mutex> l(work_->m);
  work_->firstFrameShown = true;
  work_->changed.notify_all();
}

void DriverWarmup::awaitFirstFrame(std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> l(work_->m);
  work_->changed.wait_for(l, limit,
                          [this] { return work_->over || work_->drawn >= work_->list.firstFrame; });
}

}  // namespace desktop
