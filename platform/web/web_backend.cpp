// The browser backend. Input arrives from the page's listeners between frames and is handed to
// the run at the next one; a lost WebGL context stops drawing (the game goes on), and when the
// browser gives the context back it counts as a new one: the runtime makes a new renderer,
// textures uploading again from their images on first use.
#include "web/web_backend.h"

#include <GLES2/gl2.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <iterator>
#include <optional>

#include "engine/core/director.h"
#include "engine/log.h"
#include "engine/render/texture_cache.h"
#include "web/local_storage.h"
#include "web/web_audio.h"
#include "web/web_js.h"

namespace web {
namespace {
using runtime::ScriptEvent;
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
  std::string storeKey;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
  unsigned contextCount = 0;  // one more each time the browser gives the context back
  std::vector<ScriptEvent> input;
  bool touching = false;
  bool hidden = false;
  bool lost = false;
  bool headless = false;
  bool alertShown = false;
  std::optional<int> alertAnswer;  // the page's button, handed over at the next frame
  int width = 0, height = 0;
};

WebBackend::WebBackend(std::string storeKey) : s_(std::make_unique<State>()) {
  s_->storeKey = std::move(storeKey);
  g_state = s_.get();
  engine::TextureCache::setDecodeAhead(false);
}
WebBackend::~WebBackend() {
  stop();
  g_state = nullptr;
}

bool WebBackend::start(const runtime::RunOptions& opts, std::string* error) {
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
  return true;
}

std::optional<runtime::Surface> WebBackend::surface(runtime::SurfaceAsk ask) {
  if (!s_->context || s_->lost) return std::nullopt;
  if (s_->headless && !drawThisFrame_ && ask == runtime::SurfaceAsk::Frame) return std::nullopt;
  runtime::Surface s;
  s.width = s_->width;
  s.height = s_->height;
  s.context = s_->contextCount;
  return s;
}

// The page listens once the first renderer is there.
void WebBackend::rendererMade(const engine::GLRenderer& renderer, bool again) {
  if (again) {
    engine::log("web: the WebGL context is back; drawing again");
    return;
  }
  engine::log("web: WebGL context, %s", renderer.glVersion().c_str());
  ps_web_install_input();
  ps_web_watch_context();
}

std::string WebBackend::rendererFailed(const std::string& why, bool again) {
  if (!again) return "no usable WebGL context: " + why;
  return "web: the WebGL context came back unusable (" + why + "); the game goes on unseen";
}

std::unique_ptr<engine::AudioBackend> WebBackend::audioDevice() {
  return makeWebAudio();
}

std::shared_ptr<engine::StoreBackend> WebBackend::storeKeeper() {
  return std::make_shared<LocalStorage>(s_->storeKey);
}

void WebBackend::pollInput(std::vector<ScriptEvent>& out) {
  out.insert(out.end(), s_->input.begin(), s_->input.end());
  s_->input.clear();
  showOrAnswerAlert();
}

// Headless runs leave the dialog to the script's "alert" line, as the headless runner does.
void WebBackend::showOrAnswerAlert() {
  runtime::PendingAlert& alert = pendingAlert();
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

bool WebBackend::contextLost() const {
  return s_->lost;
}

void WebBackend::waitForDrawing() {
  if (!s_->context || s_->lost) return;
  uint8_t pixel[4];
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

// The context stays with the canvas, so the page keeps showing the last frame.
void WebBackend::stop() {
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

engine::PackProgress WebBackend::needPack(const std::string& part) {
  using State = engine::PackProgress::State;
  static constexpr State kStates[] = {State::Ready, State::Loading, State::Failed};
  float fraction = 1;
  int state = ps_web_need_pack(part.c_str(), &fraction);
  if (state < 0 || state >= static_cast<int>(std::size(kStates))) state = 0;
  return {kStates[state], fraction};
}

}  // namespace web

using web::g_state;

extern "C" EMSCRIPTEN_KEEPALIVE void ps_web_input(int type, float fx, float fy) {
  if (!g_state || type < 0 || type >= static_cast<int>(std::size(web::kPageEvents))) return;
  auto& s = *g_state;
  runtime::ScriptEvent e;
  e.type = web::kPageEvents[type];
  // The page gives positions as parts of the canvas; the canvas has the frame's pixels.
  e.x = fx * static_cast<float>(s.width);
  e.y = fy * static_cast<float>(s.height);
  using T = runtime::ScriptEvent::Type;
  e.inView = e.type == T::Down || e.type == T::Move || e.type == T::Up || e.type == T::Cancel;
  if (e.type == T::Background) {
    if (s.hidden) return;
    s.hidden = true;
    // A touch held while the page goes away never gets its end: it is cancelled at the
    // canvas's top-left corner.
    if (s.touching) {
      runtime::ScriptEvent c;
      c.type = T::Cancel;
      c.y = engine::Director::getInstance()->getWinSize().height;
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
    // A new context: the runtime makes its renderer again at the next frame drawn.
    g_state->lost = false;
    ++g_state->contextCount;
    return;
  }
  g_state->lost = true;
  engine::log("web: the WebGL context was lost; the game goes on and draws again when it is back");
}
