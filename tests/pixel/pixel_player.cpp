// The pixel players: the hand found in each frame they look at, a showing replayed a frame at a
// time (the fingertip between two looks taken on the straight line), and the aimer's look at
// the tool it carries and at the target it sees.
#include "pixel_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/core/director.h"
#include "engine/core/events.h"
#include "engine/io/image_decoder.h"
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
constexpr float kToolSeen = 0.08f;
// A ring pulses, so the player holds the tool still and looks for its target a few times.
constexpr int kTargetGlances = 6;
constexpr int kGlanceEvery = 10;      // frames between two glances: six cover a whole pulse
constexpr float kTargetReach = 320;   // design points from where it was expected, at most
constexpr float kTargetClose = 60;    // a target this near needs no second glance
constexpr float kLayerSquash = 0.8f;  // the scenes' layers are scaled by 0.8 along y
// What the player knows of the hint hand's picture: where its fingertip is.
constexpr Vec2 kFingertip{0.33f, 0.94f};
constexpr float kPressed = 0.8f;
constexpr float kTray = 280;  // design points: the tools' tray lies below

// The pack's in-hand pictures that name a working end: what the aimer may find in its hand, the
// whole picture as the screen shows it, and where in it the working end is drawn.
struct Carried {
  std::string picture;
  Look look;
  Vec2 end;  // the working end's middle, in frame pixels from the look's top-left
};

const std::vector<Carried>& carriedTools() {
  static const std::vector<Carried> tools = [] {
    std::vector<Carried> out;
    for (const auto& [name, box] : pictureparts::every("working end")) {
      Look look = Eye::picture(name, 1, kLayerSquash);
      if (look.w == 0) continue;
      // Node space (pixels from the bottom-left) to frame pixels of the shown picture.
      const float sx = 0.5f, sy = 0.5f * kLayerSquash;
      const Vec2 end{box.getMidX() * sx, look.h - box.getMidY() * sy};
      out.push_back({name, std::move(look), end});
    }
    return out;
  }();
  return tools;
}

// The part `box` (node space of the picture, from its bottom-left) of a picture shown as `whole`.
Look cutOut(const Look& whole, const Rect& box) {
  const float sx = 0.5f, sy = 0.5f * kLayerSquash;
  const int x0 = std::max(0, static_cast<int>(box.getMinX() * sx));
  const int x1 = std::min(whole.w, static_cast<int>(box.getMaxX() * sx));
  const int y0 = std::max(0, whole.h - static_cast<int>(box.getMaxY() * sy));
  const int y1 = std::min(whole.h, whole.h - static_cast<int>(box.getMinY() * sy));
  Look out;
  out.w = std::max(0, x1 - x0);
  out.h = std::max(0, y1 - y0);
  for (int j = y0; j < y1; ++j)
    for (int i = x0; i < x1; ++i) {
      const size_t s = static_cast<size_t>(j) * whole.w + i;
      out.r.push_back(whole.r[s]);
      out.g.push_back(whole.g[s]);
      out.b.push_back(whole.b[s]);
      out.a.push_back(whole.a[s]);
    }
  return out;
}

// The targets as the screen shows them: the marker pulses between 1 and 1.1; the ring between
// 0.3 and 0.8 of the design's scale, which the tall screen makes up to 0.9; the see-through hints'
// dashed rings stand still, drawn a little transparent.
const std::vector<Look>& targets() {
  static const std::vector<Look> looks = [] {
    std::vector<Look> out;
    for (float s : {1.0f, 1.05f, 1.1f})
      out.push_back(Eye::picture("Indication.png", s, s * kLayerSquash));
    // A ring's band is thin at this size: steps finer than a frame pixel of its radius.
    for (float s = 0.3f; s < 0.97f; s += 0.02f)
      out.push_back(Eye::picture("RoundIndication.png", s, s * kLayerSquash));
    for (const auto& [name, box] : pictureparts::every("target ring")) {
      Look ring = cutOut(Eye::picture(name, 1, kLayerSquash), box);
      ring.solid = 0.85f;
      if (ring.w > 2 && ring.h > 2) out.push_back(std::move(ring));
    }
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

std::optional<Vec2> Player::seeWorkingEnd(Vec2 finger) {
  eye_.look();
  if (const char* dir = std::getenv("PIXEL_PLAYER_FRAMES")) {
    const engine::Image& img = eye_.frame();
    engine::writePngFile(std::string(dir) + "/aim" + std::to_string(carries_) + ".png", img.width,
                         img.height, img.rgba.data(), nullptr);
  }
  // The in-hand picture that best matches what is drawn over the finger (its top-left no further
  // than its size up and left of it). The tool held scores under 0.06, any other over 0.12.
  const Vec2 f = Eye::toFrame(finger);
  Seen best;
  const Carried* tool = nullptr;
  for (const Carried& c : carriedTools()) {
    Seen s = eye_.find(c.look, Rect(f.x - c.look.w, f.y - c.look.h, c.look.w, c.look.h));
    if (s.score < best.score) {
      best = s;
      tool = &c;
    }
  }
  if (std::getenv("PIXEL_PLAYER_TRACE"))
    std::fprintf(stderr, "t=%.2f finger %.0f,%.0f tool %s score %.4f\n",
                 Director::getInstance()->getTime(), finger.x, finger.y,
                 tool ? tool->picture.c_str() : "-", best.score);
  if (!tool || best.score > kToolSeen) return std::nullopt;
  return Eye::toDesign({best.x + tool->end.x, best.y + tool->end.y});
}

std::optional<Vec2> Player::seeTarget(Vec2 expected) {
  std::optional<Vec2> target;
  float nearest = kTargetReach;
  for (int glance = 0; glance < kTargetGlances && nearest > kTargetClose; ++glance) {
    if (glance > 0) {
      step(kGlanceEvery);
      eye_.look();
    }
    // Round where it was expected first (of two alike, the near one); then, if none shows
    // there, anywhere, with every third ring size.
    const Vec2 e = Eye::toFrame(expected);
    for (bool anywhere : {false, true}) {
      if (anywhere && target) break;
      for (size_t k = 0; k < targets().size(); ++k) {
        const Look& t = targets()[k];
        if (anywhere && k % 3 != 0) continue;
        const Rect area =
            anywhere ? Rect() : Rect(e.x - 80 - t.w / 2.0f, e.y - 80 - t.h / 2.0f, 160, 160);
        Seen s = eye_.find(t, area);
        const Vec2 at = centreOf(s, t);
        if (s.score <= kTargetSeen && at.distance(expected) < nearest) {
          nearest = at.distance(expected);
          target = at;
        }
      }
    }
  }
  if (std::getenv("PIXEL_PLAYER_TRACE"))
    std::fprintf(stderr, "  target %s at %.0f,%.0f (expected %.0f,%.0f)\n",
                 target ? "seen" : "not seen", target ? target->x : 0, target ? target->y : 0,
                 expected.x, expected.y);
  return target;
}

Vec2 Player::aim(const std::vector<Sample>& stroke) {
  const Vec2 finger = stroke.front().at;  // where the finger is now, the tool in it
  ++carries_;
  const std::optional<Vec2> end = seeWorkingEnd(finger);
  if (!end) return {};
  const Vec2 offset = *end - finger;  // the working end from the finger, as drawn
  // The target nearest where the hint's own carried tool ended.
  const std::optional<Vec2> target = seeTarget(stroke.back().at + offset);
  if (!target) return {};
  ++aimed_;
  return *target - offset - stroke.back().at;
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
