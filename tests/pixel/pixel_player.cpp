// The pixel players: the hand found in each frame they look at, a showing replayed a frame at a
// time (the fingertip between two looks taken on the straight line), and the aimer's look at
// the tool it carries and at the target it sees.
#include "pixel_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/director.h"
#include "engine/core/events.h"
#include "picture_parts.h"

namespace pixelplayer {

using engine::Director;
using engine::Rect;
using engine::Vec2;
using pixeleye::Eye;
using pixeleye::Look;
using pixeleye::Seen;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kWatchEvery = 3;      // frames between two looks while the hand shows
constexpr int kWaitEvery = 20;      // frames between two looks while waiting for it
constexpr float kHandSeen = 0.06f;  // the hand matches at most this badly
constexpr float kTargetSeen = 0.05f;
constexpr float kEndSeen = 0.02f;
constexpr float kLayerSquash = 0.8f;  // the scenes' layers are scaled by 0.8 along y
// What the player knows of the hint hand's picture: where its fingertip is.
constexpr Vec2 kFingertip{0.33f, 0.94f};
constexpr float kPressed = 0.8f;
constexpr float kTray = 280;  // design points: the tools' tray lies below

// The working ends of the pack's in-hand pictures, cut out of them: what the aimer looks for
// near its finger.
struct End {
  std::string picture;
  Look look;
};

const std::vector<End>& workingEnds() {
  static const std::vector<End> ends = [] {
    std::vector<End> out;
    for (const auto& [name, box] : pictureparts::every("working end")) {
      const float x = box.getMinX(), y = box.getMinY(), w = box.size.width, h = box.size.height;
      Look whole = Eye::picture(name, 1, kLayerSquash);
      if (whole.w == 0) continue;
      // The box in node space (from the bottom-left) to frame pixels of the shown picture.
      const float sx = 0.5f, sy = 0.5f * kLayerSquash;
      const int x0 = std::max(0, static_cast<int>(x * sx));
      const int x1 = std::min(whole.w, static_cast<int>((x + w) * sx));
      const int pictureH = whole.h;
      const int y0 = std::max(0, pictureH - static_cast<int>((y + h) * sy));
      const int y1 = std::min(pictureH, pictureH - static_cast<int>(y * sy));
      if (x1 - x0 < 2 || y1 - y0 < 2) continue;
      End e{name, {}};
      e.look.w = x1 - x0;
      e.look.h = y1 - y0;
      for (int j = y0; j < y1; ++j)
        for (int i = x0; i < x1; ++i) {
          const size_t s = static_cast<size_t>(j) * whole.w + i;
          e.look.r.push_back(whole.r[s]);
          e.look.g.push_back(whole.g[s]);
          e.look.b.push_back(whole.b[s]);
          e.look.a.push_back(whole.a[s]);
        }
      out.push_back(std::move(e));
    }
    return out;
  }();
  return ends;
}

// The targets as the screen shows them: the marker pulses between 1 and 1.1, the ring between
// 0.3 and 0.8.
const std::vector<Look>& targets() {
  static const std::vector<Look> looks = [] {
    std::vector<Look> out;
    for (float s : {1.0f, 1.05f, 1.1f})
      out.push_back(Eye::picture("Indication.png", s, s * kLayerSquash));
    for (float s = 0.3f; s < 0.85f; s += 0.1f)
      out.push_back(Eye::picture("RoundIndication.png", s, s * kLayerSquash));
    return out;
  }();
  return looks;
}

Vec2 centreOf(const Seen& s, const Look& l) {
  return Eye::toDesign({s.x + l.w / 2.0f, s.y + l.h / 2.0f});
}

bool sceneIs(const std::string& name) {
  auto* scene = Director::getInstance()->getRunningScene();
  return scene && !scene->isTransition() && Director::sceneName(*scene) == name;
}

}  // namespace

void step(int frames) {
  for (int i = 0; i < frames; ++i) Director::getInstance()->stepLogic(kFrame);
}

Player::Player(Eye& eye, Style style)
    : eye_(eye),
      style_(style),
      hand_(Eye::picture("HandIndication.png", 1, kLayerSquash)),
      pressedHand_(Eye::picture("HandIndication.png", kPressed, kPressed * kLayerSquash)) {}

Player::HandSeen Player::seeHand(bool near, Vec2 around) {
  Rect area;
  if (near) {
    const Vec2 f = Eye::toFrame(around);
    area = Rect(f.x - hand_.w * kFingertip.x - 24, f.y - hand_.h * (1 - kFingertip.y) - 24, 48, 48);
  }
  const Seen up = eye_.find(hand_, area);
  Rect pressedArea = area;
  if (near) pressedArea.origin = pressedArea.origin + Vec2(4, 1);
  const Seen down = eye_.find(pressedHand_, pressedArea);
  HandSeen h;
  const bool pressed = down.score < up.score;
  const Seen& best = pressed ? down : up;
  const Look& look = pressed ? pressedHand_ : hand_;
  h.shown = best.score < kHandSeen;
  h.pressed = pressed;
  h.fingertip =
      Eye::toDesign({best.x + kFingertip.x * look.w, best.y + (1 - kFingertip.y) * look.h});
  return h;
}

bool Player::waitForHand(double limit) {
  for (double waited = 0; waited < limit; waited += kWaitEvery * kFrame) {
    eye_.look();
    if (seeHand(false, {}).shown) return true;
    step(kWaitEvery);
  }
  return false;
}

std::vector<Sample> Player::watch() {
  std::vector<Sample> seen;
  bool pressedOnce = false;
  int missed = 0;
  Vec2 last;
  bool haveLast = false;
  for (int frame = 0; frame < 30 * 60; frame += kWatchEvery) {
    eye_.look();
    HandSeen h = seeHand(haveLast, last);
    if (!h.shown && haveLast) h = seeHand(false, {});
    if (!h.shown) {
      if (pressedOnce && ++missed >= 2) break;
      if (!pressedOnce && ++missed > 40) break;
    } else {
      missed = 0;
      seen.push_back({frame, h.pressed, h.fingertip});
      pressedOnce = pressedOnce || h.pressed;
      last = h.fingertip;
      haveLast = true;
    }
    step(kWatchEvery);
  }
  return seen;
}

Vec2 Player::aim(const std::vector<Sample>& stroke) {
  const Vec2 finger = stroke.front().at;  // where the finger is now, the tool in it
  eye_.look();
  // The working end drawn nearest the finger's reach.
  const Vec2 f = Eye::toFrame(finger);
  Seen bestEnd;
  const End* end = nullptr;
  for (const End& e : workingEnds()) {
    const Rect area(f.x - 140 - e.look.w / 2.0f, f.y - 140 - e.look.h / 2.0f, 280, 280);
    Seen s = eye_.find(e.look, area);
    if (s.score < bestEnd.score) {
      bestEnd = s;
      end = &e;
    }
  }
  if (std::getenv("PIXEL_PLAYER_TRACE"))
    std::fprintf(stderr, "t=%.2f finger %.0f,%.0f end %s score %.4f\n",
                 Director::getInstance()->getTime(), finger.x, finger.y,
                 end ? end->picture.c_str() : "-", bestEnd.score);
  if (!end || bestEnd.score > kEndSeen) return {};
  const Vec2 endNow = centreOf(bestEnd, end->look);
  const Vec2 offset = endNow - finger;  // the working end from the finger, as drawn
  // The target: near where the hint's own carried tool ended.
  const Vec2 predicted = Eye::toFrame(stroke.back().at + offset);
  Seen bestTarget;
  const Look* target = nullptr;
  for (const Look& t : targets()) {
    const Rect area(predicted.x - 80 - t.w / 2.0f, predicted.y - 80 - t.h / 2.0f, 160, 160);
    Seen s = eye_.find(t, area);
    if (s.score < bestTarget.score) {
      bestTarget = s;
      target = &t;
    }
  }
  if (std::getenv("PIXEL_PLAYER_TRACE"))
    std::fprintf(stderr, "  target score %.4f at %.0f,%.0f (hint end %.0f,%.0f + %.0f,%.0f)\n",
                 bestTarget.score, target ? centreOf(bestTarget, *target).x : 0,
                 target ? centreOf(bestTarget, *target).y : 0, stroke.back().at.x,
                 stroke.back().at.y, offset.x, offset.y);
  if (!target || bestTarget.score > kTargetSeen) return {};
  ++aimed_;
  return centreOf(bestTarget, *target) - offset - stroke.back().at;
}

void Player::play(std::vector<Sample> showing) {
  auto* disp = Director::getInstance()->getEventDispatcher();
  size_t i = 0;
  while (i < showing.size()) {
    if (!showing[i].pressed) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j + 1 < showing.size() && showing[j + 1].pressed) ++j;
    std::vector<Sample> stroke(showing.begin() + i, showing.begin() + j + 1);
    const Vec2 from = stroke.front().at, to = stroke.back().at;
    bool straight = from.distance(to) > 150 && from.y < kTray;
    for (const Sample& s : stroke) {
      const Vec2 d = to - from;
      const float along = ((s.at - from).x * d.x + (s.at - from).y * d.y) / (d.x * d.x + d.y * d.y);
      const Vec2 onLine = from + d * std::clamp(along, 0.0f, 1.0f);
      straight = straight && s.at.distance(onLine) < 12;
    }
    disp->touchBegan(0, from);
    step(1);
    Vec2 offset;
    size_t aimedFrom = 0;
    if (style_ == Style::AimsTheTool && straight) {
      // Out of the tray a little first, so the tool shows in the hand.
      const Vec2 out = from + (to - from) * 0.2f;
      for (int k = 1; k <= 6; ++k) {
        disp->touchMoved(0, from + (out - from) * (k / 6.0f));
        step(1);
      }
      std::vector<Sample> rest = stroke;
      rest.front().at = out;
      offset = aim(rest);
      aimedFrom = 1;
    }
    Vec2 at = from;
    for (size_t k = aimedFrom; k + 1 < stroke.size(); ++k) {
      const Sample& a = stroke[k];
      const Sample& b = stroke[k + 1];
      const int frames = std::max(1, b.frame - a.frame);
      for (int n = 1; n <= frames; ++n) {
        const float t = static_cast<float>(n) / frames;
        const float progress = (k + t) / static_cast<float>(stroke.size() - 1);
        at = a.at + (b.at - a.at) * t + offset * progress;
        disp->touchMoved(0, at);
        step(1);
      }
    }
    if (offset != Vec2()) {  // held on the target a moment, as a child would
      for (int n = 0; n < 30; ++n) {
        disp->touchMoved(0, at + Vec2(n % 2 ? 1.0f : -1.0f, 0));
        step(1);
      }
    }
    disp->touchEnded(0, at);
    step(1);
    i = j + 1;
  }
}

bool Player::followOne(double limit) {
  if (!waitForHand(limit)) return false;
  std::vector<Sample> showing = watch();
  play(std::move(showing));
  ++followed_;
  return true;
}

bool Player::followUntilScene(const std::string& scene, double limit) {
  auto* d = Director::getInstance();
  const double end = d->getTime() + limit;
  bool left = false;
  while (d->getTime() < end) {
    if (!sceneIs(scene)) left = true;
    if (left && sceneIs(scene)) return true;
    followOne(std::min(2.0, end - d->getTime()));
  }
  return false;
}

}  // namespace pixelplayer
