// The hint follower: the hand read from the scene, the showing replayed as touches a frame apart.
#include "hint_follower.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/director.h"
#include "engine/core/events.h"
#include "engine/scene/layer.h"
#include "hints/HintAnimation.h"

namespace hintfollower {

using engine::Director;
using engine::Vec2;

namespace {

constexpr double kFrame = 1.0 / 60;

void stepFrame() {
  Director::getInstance()->mainLoop(kFrame);
}

engine::Node* findByName(engine::Node& n, const std::string& name) {
  if (n.getName() == name) return &n;
  for (const auto& c : n.getChildren())
    if (engine::Node* f = findByName(*c, name)) return f;
  return nullptr;
}

bool sceneIs(const std::string& name) {
  auto* scene = Director::getInstance()->getRunningScene();
  return scene && !scene->isTransition() && Director::sceneName(*scene) == name;
}

}  // namespace

HintAnimation* Follower::hintLayer() {
  auto* scene = Director::getInstance()->getRunningScene();
  engine::Node* idle = scene ? findByName(*scene, "IdleHint") : nullptr;
  if (!idle) return nullptr;
  for (const auto& c : idle->getChildren())
    if (auto* h = dynamic_cast<HintAnimation*>(c.get())) return h;
  return nullptr;
}

// The wait counts from the end of the gesture before (or from the first look), across calls.
bool Follower::waitForHand(double limit) {
  const double now = Director::getInstance()->getTime();
  if (waitingSince_ < 0) waitingSince_ = now;
  for (double waited = 0; waited < limit; waited += kFrame) {
    if (HintAnimation* h = hintLayer(); h && h->handShown()) {
      longestWait_ = std::max(longestWait_, Director::getInstance()->getTime() - waitingSince_);
      return true;
    }
    stepFrame();
  }
  return false;
}

// One showing: from the hand's first frame until it has been pressed and is gone again.
void Follower::watch() {
  showing_.clear();
  bool pressedOnce = false;
  for (int unseen = 0; unseen < 600;) {
    HintAnimation* h = hintLayer();
    if (!h || !h->handShown()) {
      if (pressedOnce || !h) return;
      ++unseen;  // hidden before it was pressed: it may come back
    } else {
      engine::Sprite* hand = h->imgHintHand.get();
      Sample s{h->handPressed(), h->convertToWorldSpace(hand->getPosition())};
      pressedOnce = pressedOnce || s.pressed;
      showing_.push_back(s);
    }
    stepFrame();
  }
}

// Down where the hand pressed, a move each frame it moved while pressed, up where it lifted.
void Follower::play() const {
  auto* disp = Director::getInstance()->getEventDispatcher();
  bool down = false;
  Vec2 last;
  for (const Sample& s : showing_) {
    if (s.pressed && !down)
      disp->touchBegan(0, s.world);
    else if (s.pressed && s.world != last)
      disp->touchMoved(0, s.world);
    else if (!s.pressed && down)
      disp->touchEnded(0, last);
    down = s.pressed;
    last = s.world;
    stepFrame();
  }
  if (down) disp->touchEnded(0, last);
}

bool Follower::followOne(double limit) {
  if (!waitForHand(limit)) return false;
  watch();
  if (std::getenv("HINT_FOLLOWER_TRACE") && !showing_.empty())
    std::fprintf(stderr, "t=%.2f follow %zu frames (%.0f,%.0f)->(%.0f,%.0f)\n",
                 Director::getInstance()->getTime(), showing_.size(), showing_.front().world.x,
                 showing_.front().world.y, showing_.back().world.x, showing_.back().world.y);
  play();
  waitingSince_ = Director::getInstance()->getTime();
  ++followed_;
  return true;
}

bool Follower::followUntilScene(const std::string& scene, double limit, bool mustLeave) {
  auto* d = Director::getInstance();
  const double end = d->getTime() + limit;
  bool left = !mustLeave;
  while (d->getTime() < end) {
    if (!sceneIs(scene)) left = true;
    if (left && sceneIs(scene)) return true;
    // Between hints the game may change scenes: look at the scene again every few seconds.
    if (!followOne(std::min(2.0, end - d->getTime()))) continue;
  }
  return false;
}

}  // namespace hintfollower
