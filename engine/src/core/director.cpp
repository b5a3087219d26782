// The director: scene changes at the end of a frame's logic, and the frame order: actions,
// per-frame callbacks, timers (all of nodes in the running scene), then drawing.
#include "engine/core/director.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/transition.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/layer.h"

namespace engine {
namespace {
std::unique_ptr<Director>& instance() {
  static std::unique_ptr<Director> d;
  return d;
}

void collect(const std::shared_ptr<Node>& n, std::vector<std::shared_ptr<Node>>& out) {
  out.push_back(n);
  for (const auto& c : n->getChildren()) collect(c, out);
}

void destroyScene(const std::shared_ptr<Scene>& s) {
  if (!s) return;
  if (s->isRunning()) s->onExit();
  s->cleanup();
}
}  // namespace

Director* Director::getInstance() {
  if (!instance()) instance().reset(new Director());
  return instance().get();
}

void Director::reset() {
  if (auto& d = instance()) {
    auto running = std::move(d->running_);
    destroyScene(running);
    d->next_.reset();
  }
  instance().reset(new Director());
}

Director::Director() {
  Layer::setWindowSize(getWinSize());
}

void Director::setFrameSize(Size s) {
  frameSize_ = s;
  Layer::setWindowSize(getWinSize());
}

void Director::setDesignResolutionSize(float w, float h, ResolutionPolicy) {
  designSize_ = {w, h};
  hasDesign_ = true;
  Layer::setWindowSize(getWinSize());
}

Vec2 Director::convertToGL(Vec2 view) const {
  Size d = getWinSize();
  float fw = frameSize_.width > 0 ? frameSize_.width : d.width;
  float fh = frameSize_.height > 0 ? frameSize_.height : d.height;
  return {view.x * d.width / fw, d.height - view.y * d.height / fh};
}

Vec2 Director::convertToUI(Vec2 gl) const {
  Size d = getWinSize();
  return {gl.x * frameSize_.width / d.width, (d.height - gl.y) * frameSize_.height / d.height};
}

std::string Director::sceneName(const Scene& s) {
  if (!s.getName().empty()) return s.getName();
  for (const auto& c : s.getChildren())
    if (!c->getName().empty()) return c->getName();
  return "Scene";
}

void Director::replaceScene(const std::shared_ptr<Scene>& s) {
  if (s) next_ = s;
}

void Director::setNextScene() {
  auto next = std::move(next_);
  next_.reset();
  // A transition still running is cut short: its incoming scene is what gets replaced.
  if (auto* t = dynamic_cast<TransitionScene*>(running_.get()); t && next != running_) {
    if (!next->isTransition()) t->finish();
  }
  auto* incoming = dynamic_cast<TransitionScene*>(next.get());
  auto old = running_;
  running_ = next;
  if (incoming) {
    // The transition takes the old scene over and keeps it running until it ends.
    incoming->out_ = old;
  } else {
    destroyScene(old);
    sceneEnded_ = true;
  }
  old.reset();
  running_->onEnter();
  std::string name =
      sceneName(incoming && incoming->getInScene() ? *incoming->getInScene() : *running_);
  if (onSceneStarted) onSceneStarted(name);
}

void Director::finishTransition(const std::shared_ptr<Scene>& incoming) {
  auto transition = running_;  // keeps the transition alive while it hands over
  if (!incoming) return;
  running_ = incoming;
  dispatcher_.setEnabled(true);
  sceneEnded_ = true;
  (void)transition;
}

void Director::stepLogic(float dt) {
  time_ += dt;
  if (running_ && !paused_) {
    std::vector<std::shared_ptr<Node>> nodes;
    nodes.reserve(256);
    collect(running_, nodes);
    for (auto& n : nodes) n->stepActions(dt);
    for (auto& n : nodes) n->stepPerFrame(dt);
    for (auto& n : nodes) n->stepTimers(dt);
  }
  if (next_) setNextScene();
  // Once the frame's own hold on the nodes is gone: the pictures only the old scene showed go
  // (their GPU storage with them), so memory does not grow from scene to scene.
  if (sceneEnded_ || sceneLeft_) {
    if (sceneEnded_)
      TextureCache::getInstance()->removeUnusedTextures();
    else
      TextureCache::getInstance()->removeUnheldTextures();
    sceneEnded_ = sceneLeft_ = false;
#if defined(__GLIBC__)
    // Pictures are large and freed in bulk here: hand the pages back rather than let the
    // heap keep them, so memory does not climb from scene to scene.
    malloc_trim(0);
#endif
  }
}

void Director::drawScene() {
  Renderer* r = Renderer::current();
  if (!r || !running_) return;
  // Pictures that arrived since the last frame go up now, a few at a time, ahead of showing.
  TextureCache::getInstance()->uploadArrived();
  drawTree(*r, *running_, AffineTransform::identity());
}

}  // namespace engine
