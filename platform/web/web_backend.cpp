// The browser backend. Input arrives from the page's listeners between frames and is handed to
// the runner at the next one; a lost WebGL context stops drawing (the game goes on) and a new
// renderer takes over when the browser gives the context back, textures uploading again from
// their images on first use.
#include "web/web_backend.h"

#include <GLES2/gl2.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <iterator>
#include <optional>

#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/io/image_decoder.h"
#include "engine/log.h"
#include "engine/render/gl_renderer.h"
#include "web/web_audio.h"
#include "web/web_js.h"

namespace web {
namespace {
using runner::ScriptEvent;
using Type = ScriptEvent::Type;

// The page's event types (web_library.js), in its order.
// What a dialog on the page stands for, and its buttons in the page's order.
enum DialogKind { kMessageBox = 0, kAlert = 1 };
constexpr int kDialogButtons[] = {engine::kAlertReturn, engine::kAlertCancel, engine::kAlertOther,
                                  engine::kAlertOther};

constexpr Type kPageEvents[] = {Type::Down,    Type::Move,       Type::Up,        Type::Cancel,
                                Type::KeyBack, Type::Background, Type::Foreground};

WebBackend::State* g_state = nullptr;
}  // namespace

struct WebBackend::State {
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
  std::unique_ptr<engine::GLRenderer> renderer;
  std::vector<ScriptEvent> input;
  bool touching = false;
  bool hidden = false;
  bool lost = false;
  bool restored = false;
  bool headless = false;
  bool alertShown = false;
  std::optional<int> alertAnswer;  // the page's button, handed over at the next frame
  int width = 0, height = 0;

  bool makeRenderer(std::string* error) {
    renderer = engine::GLRenderer::create(error);
    if (!renderer) return false;
    engine::Renderer::setCurrent(renderer.get());
    return true;
  }
};

WebBackend::WebBackend() : s_(std::make_unique<State>()) {
  g_state = s_.get();
}
WebBackend::~WebBackend() {
  stop();
  g_state = nullptr;
}

bool WebBackend::start(const runner::RunOptions& opts, std::string* error) {
  s_->headless = opts.headless;
  s_->width = opts.frameWidth;
  s_->height = opts.frameHeight;
  emscripten_set_canvas_element_size("#canvas", opts.frameWidth, opts.frameHeight);
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.alpha = false;
  attrs.depth = true;
  attrs.stencil = true;
  attrs.antialias = false;
  attrs.premultipliedAlpha = true;
  // The frame stays readable after it is shown: screenshots and the page's own captures.
  attrs.preserveDrawingBuffer = true;
  attrs.majorVersion = 1;
  s_->context = emscripten_webgl_create_context("#canvas", &attrs);
  if (s_->context <= 0) {
    *error = "no WebGL context on this page";
    return false;
  }
  emscripten_webgl_make_context_current(s_->context);
  if (!s_->makeRenderer(error)) {
    *error = "no usable WebGL context: " + *error;
    return false;
  }
  engine::log("web: WebGL context, %s", s_->renderer->glVersion().c_str());
  ps_web_install_input();
  ps_web_watch_context();
  engine::AudioEngine::getInstance()->setBackend(std::make_unique<WebAudio>());
  return true;
}

void WebBackend::pollInput(std::vector<ScriptEvent>& out) {
  if (s_->restored) {
    s_->restored = false;
    // The old renderer's names belong to the lost context: drop them and start afresh.
    s_->renderer.reset();
    std::string why;
    if (s_->makeRenderer(&why)) {
      s_->lost = false;
      engine::log("web: the WebGL context is back; drawing again");
    } else {
      engine::log("web: the WebGL context came back unusable (%s); the game goes on unseen",
                  why.c_str());
    }
  }
  out.insert(out.end(), s_->input.begin(), s_->input.end());
  s_->input.clear();
  showOrAnswerAlert();
}

// Headless runs leave the dialog to the script's "alert" line, as the headless runner does.
void WebBackend::showOrAnswerAlert() {
  runner::PendingAlert& alert = pendingAlert();
  if (!alert.isOpen()) {
    s_->alertShown = false;
    return;
  }
  if (s_->alertAnswer) {
    int button = *s_->alertAnswer;
    s_->alertAnswer.reset();
    s_->alertShown = false;
    return alert.answer(button);
  }
  if (s_->alertShown || s_->headless) return;
  s_->alertShown = true;
  const engine::AlertRequest& r = *alert.request();
  ps_web_show_dialog(kAlert, r.title.c_str(), r.message.c_str(), r.returnText.c_str(),
                     r.cancelText.c_str(), r.otherText.c_str());
}

bool WebBackend::needsDraw(bool screenshotDue) const {
  if (!s_->renderer || s_->lost) return false;
  return !s_->headless || drawThisFrame_ || screenshotDue;
}

bool WebBackend::contextLost() const {
  return s_->lost;
}

void WebBackend::waitForDrawing() {
  if (!s_->renderer || s_->lost) return;
  uint8_t pixel[4];
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

void WebBackend::beginDraw() {
  s_->renderer->beginFrame(0, s_->width, s_->height, engine::Director::getInstance()->getWinSize(),
                           {0, 0, 0, 1});
}

void WebBackend::endDraw() {
  s_->renderer->endFrame();
}

// The picture goes into the page's file system, where the page can offer it for download.
bool WebBackend::capture(const std::string& path) {
  if (!s_->renderer || s_->lost) {
    engine::log("screenshot: %s not written: no WebGL context", path.c_str());
    return false;
  }
  auto img = s_->renderer->readScreen();
  std::string why;
  if (engine::writePngFile(path, img->width, img->height, img->rgba.data(), &why)) return true;
  engine::log("screenshot: %s not written: %s", path.c_str(), why.c_str());
  return false;
}

// The context stays with the canvas, so the page keeps showing the last frame.
void WebBackend::stop() {
  if (!s_->context) return;
  engine::AudioEngine::getInstance()->setBackend(nullptr);
  s_->renderer.reset();
  s_->context = 0;
}

void WebBackend::showMessageBox(const std::string& title, const std::string& text) {
  engine::log("message box: %s: %s", title.c_str(), text.c_str());
  ps_web_show_dialog(kMessageBox, title.c_str(), text.c_str(), "OK", "", "");
}

bool WebBackend::openURL(const std::string& url) {
  if (ps_web_open_tab(url.c_str())) return true;
  engine::log("open url: %s not opened: the browser blocked the new tab", url.c_str());
  return false;
}

void WebBackend::setWindowTitle(const std::string& title) {
  ps_web_set_title(title.c_str());
}

}  // namespace web

using web::g_state;

extern "C" EMSCRIPTEN_KEEPALIVE void ps_web_input(int type, float fx, float fy) {
  if (!g_state || type < 0 || type >= static_cast<int>(std::size(web::kPageEvents))) return;
  auto& s = *g_state;
  runner::ScriptEvent e;
  e.type = web::kPageEvents[type];
  engine::Size design = engine::Director::getInstance()->getWinSize();
  e.x = fx * design.width;
  e.y = design.height - fy * design.height;
  using T = runner::ScriptEvent::Type;
  if (e.type == T::Background) {
    if (s.hidden) return;
    s.hidden = true;
    // A touch held while the page goes away never gets its end.
    if (s.touching) {
      runner::ScriptEvent c = e;
      c.type = T::Cancel;
      s.input.push_back(c);
      s.touching = false;
    }
  } else if (e.type == T::Foreground) {
    if (!s.hidden) return;
    s.hidden = false;
  } else if (e.type == T::Down) {
    s.touching = true;
  } else if (e.type == T::Up || e.type == T::Cancel) {
    if (!s.touching) return;
    s.touching = false;
  } else if (e.type == T::Move && !s.touching) {
    return;
  }
  s.input.push_back(e);
}

extern "C" EMSCRIPTEN_KEEPALIVE void ps_web_dialog_answer(int kind, int index) {
  if (!g_state || kind != web::kAlert || index < 0 ||
      index >= static_cast<int>(std::size(web::kDialogButtons)))
    return;
  g_state->alertAnswer = web::kDialogButtons[index];
}

extern "C" EMSCRIPTEN_KEEPALIVE void ps_web_context(int back) {
  if (!g_state) return;
  if (back) {
    g_state->restored = true;
    return;
  }
  g_state->lost = true;
  engine::log("web: the WebGL context was lost; the game goes on and draws again when it is back");
}
