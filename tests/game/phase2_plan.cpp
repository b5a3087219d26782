// Phase2's plan of play. Targets are the markers the tools' rows show, else points inside the
// tools' own targets; the finger goes where the tool's tip offset (from its row) puts the active
// area on them, one move a frame, a few points at a time.
#include "phase2_plan.h"

#include <functional>

#include "engine/scene/sprite.h"
#include "phase2/Phase2.h"

namespace phase2plan {

namespace {
using playplan::kCarryStep;
using playplan::kFineStep;

constexpr Vec2 kChest{397, 497};
constexpr Vec2 kHeartCovers{394, 487};  // the middle of the covers' target square
constexpr Vec2 kPump{418, 322};

using Step = std::function<double(Plan&, int tool, double t)>;

// Touched once at `tip`; the next tool can be picked `settle` seconds after the finger lifts.
Step once(Vec2 tip, double settle) {
  return [=](Plan& p, int tool, double t) { return p.once(tool, t, tip) + settle; };
}
// Two stages at the same place: the icon comes back 0.9 s after the first.
Step twice(Vec2 tip, double settle) {
  return [=](Plan& p, int tool, double t) {
    return p.once(tool, p.once(tool, t, tip) + 1.1, tip) + settle;
  };
}
// The same on the marker the tool's row shows.
Step onMarker(double settle) {
  return [=](Plan& p, int tool, double t) {
    return p.once(tool, t, playplan::markerTarget(p.scene(), tool)) + settle;
  };
}
Step twiceOnMarker(double settle) {
  return [=](Plan& p, int tool, double t) {
    return twice(playplan::markerTarget(p.scene(), tool), settle)(p, tool, t);
  };
}

std::vector<Vec2> stitchPoints(const Phase2& s) {
  std::vector<Vec2> at;
  for (const engine::Sprite* st : playplan::namedList(s, "popupTaka"))
    at.push_back(st->getPosition());
  return at;
}

const std::vector<Step>& steps() {
  static const std::vector<Step> table{
      onMarker(5.1),
      onMarker(5.1),
      [](Plan& p, int tool, double t) {  // set down on the arm, then three presses
        double k = p.once(tool, t, playplan::markerTarget(p.scene(), tool)) + 0.3;
        for (int press = 0; press < 3; ++press) k = p.tap(k, kPump) + 0.6;
        return k + 0.9;
      },
      onMarker(1.6),
      once({426, 581}, 2.9),
      onMarker(2.2),
      [](Plan& p, int tool, double t) {
        return p.paint(tool, t, {399, 627}, {399, 360}) + 1.6;
      },
      [](Plan& p, int tool, double t) {
        return p.paint(tool, t, {399, 627}, {399, 360}) + 1.6;
      },
      [](Plan& p, int tool, double t) { return p.rub(tool, t, kChest, 56) + 1.2; },
      onMarker(3.6),
      twiceOnMarker(3.6),
      [](Plan& p, int tool, double t) {
        std::vector<Vec2> dots;  // the dots not passed yet; a passed one lies far away
        for (const engine::Sprite* dot : playplan::namedList(p.scene(), "cutterHints"))
          if (dot && dot->getPosition().distance(kChest) < 400) dots.push_back(dot->getPosition());
        return p.path(tool, t, dots) + 3.6;
      },
      twice(kHeartCovers, 1.8),
      onMarker(1.6),
      [](Plan& p, int tool, double t) {  // the lower clip first: the way up passes it
        return p.once(tool, p.once(tool, t, {377, 768}) + 0.2, {382, 842}) + 1.6;
      },
      onMarker(3.1),
      [](Plan& p, int tool, double t) {
        return p.carryThenFinger(tool, t, playplan::markerTarget(p.scene(), tool), {393, 257}) +
               2.1;
      },
      once({326, 800}, 1.6),
      [](Plan& p, int tool, double t) { return p.path(tool, t, stitchPoints(p.scene())) + 3.6; },
      onMarker(3.6),
      [](Plan& p, int tool, double t) {  // the hand holds the bone out 2.0 s later
        double back = p.once(tool, p.once(tool, t, kHeartCovers) + 1.1, kHeartCovers) + 2.1;
        return p.placeBone(back);
      },
      twiceOnMarker(3.6),
      [](Plan& p, int tool, double t) {
        return p.paint(tool, t, {396, 610}, {396, 390}) + 3.6;
      },
      [](Plan& p, int tool, double t) { return p.rub(tool, t, kChest, 55) + 1.1; },
      once(kChest, 4.0),
  };
  return table;
}

}  // namespace

Plan::Plan(const Phase2& scene) : Finger(&scene), scene_(scene) {}

double Plan::carry(int tool, double t, Vec2 tipAt) {
  tip_ = scene_.tipOffset(tool);
  add(t, Event::Kind::Down, playplan::iconPoint(scene_, tool));
  return glide(t, tipAt - tip_, kCarryStep);
}

double Plan::once(int tool, double t, Vec2 tip) {
  return lift(carry(tool, t, tip) + 0.1);
}

double Plan::paint(int tool, double t, Vec2 tipFrom, Vec2 tipTo) {
  t = carry(tool, t, tipFrom);
  t = glide(t, tipTo - tip_, kFineStep);
  return lift(t + 0.1);
}

double Plan::path(int tool, double t, const std::vector<Vec2>& tips) {
  if (tips.empty()) return t;
  t = carry(tool, t, tips.front());
  for (Vec2 at : tips) t = glide(t, at - tip_, kFineStep);
  return lift(t + 0.1);
}

double Plan::rub(int tool, double t, Vec2 tip, int moves) {
  t = carry(tool, t, tip);
  t = wiggle(t, tip - tip_, moves, 8.0f);
  return lift(t + 0.1);
}

double Plan::carryThenFinger(int tool, double t, Vec2 tip, Vec2 finger) {
  t = carry(tool, t, tip);
  t = glide(t, finger, kCarryStep);
  return lift(t + 0.1);
}

double Plan::placeBone(double t) {
  add(t, Event::Kind::Down, {398, 334});
  t = glide(t, {406, 500}, kFineStep);
  return lift(t + 0.1) + 1.2;
}

double Plan::tool(int tool, double t) {
  const auto& table = steps();
  if (tool < 0 || tool >= static_cast<int>(table.size())) return t;
  return table[tool](*this, tool, t);
}

double Plan::tools(int first, int last, double t) {
  for (int i = first; i <= last; ++i) t = tool(i, t);
  return t;
}

}  // namespace phase2plan
