// Phase1's plan of play. Targets are the markers the tools' rows show, else points inside the
// tools' own targets; the finger goes where the tool's tip offset (from its row) puts the active
// area on them, one move a frame, a few points at a time.
#include "phase1_plan.h"

#include "engine/scene/sprite.h"
#include "phase1/Phase1.h"

namespace phase1plan {

using engine::Vec2;
using playplan::kCarryStep;
using playplan::kFineStep;

Plan::Plan(const Phase1& scene) : Finger(&scene), scene_(scene), off_(scene.offsetY()) {}

double Plan::carry(int tool, double t, Vec2 tipAt) {
  tip_ = scene_.tipOffset(tool);
  add(t, Event::Kind::Down, playplan::iconPoint(scene_, tool));
  return glide(t, tipAt - tip_, kCarryStep);
}

double Plan::paint(int tool, double t, Vec2 tipFrom, Vec2 tipTo) {
  t = carry(tool, t, tipFrom);
  t = glide(t, tipTo - tip_, kFineStep);
  return lift(t + 0.1);
}

double Plan::rub(int tool, double t, Vec2 centre, int moves) {
  t = carry(tool, t, centre);
  t = wiggle(t, centre - tip_, moves, 8.0f);
  return lift(t + 0.1);
}

double Plan::tool(int tool, double t) {
  const float off = off_;
  const Vec2 chest(397, 497 - off);
  auto mark = [&](size_t k = 0) { return playplan::markerTarget(scene_, tool, k); };
  auto once = [&](Vec2 tipAt, double settle) { return lift(carry(tool, t, tipAt) + 0.1) + settle; };
  auto twice = [&](Vec2 tipAt, double settle) {
    double second = lift(carry(tool, t, tipAt) + 0.1) + 1.1;
    return lift(carry(tool, second, tipAt) + 0.1) + settle;
  };
  auto pair = [&](Vec2 a, Vec2 b, double betweenSettle, double settle) {
    double second = lift(carry(tool, t, a) + 0.1) + betweenSettle;
    return lift(carry(tool, second, b) + 0.1) + settle;
  };
  switch (tool) {
    case 0:
      return once(mark(), 5.1);
    case 1:
      return once(mark(), 5.1);
    case 2: {
      double k = once(mark(), 0.3);
      for (int turn = 0; turn < 3; ++turn) k = tap(k, {416, 167}) + 1.1;
      return k + 0.5;
    }
    case 3:
      return once(mark(), 1.6);
    case 4:
      return once(mark(), 2.9);
    case 5:
      return once(mark(), 2.2);
    case 6:
    case 7:
      return paint(tool, t, {399, 627 - off}, {399, 360 - off}) + 1.6;
    case 8:
      return rub(tool, t, chest, 56) + 1.2;
    case 9:
      return once(mark(), 3.6);
    case 10:
      return twice(mark(), 3.6);
    case 11: {
      std::vector<Vec2> path;  // the dots not passed yet; a passed one lies far away, put by
      for (const engine::Sprite* dot : playplan::namedList(scene_, "cutterHints"))
        if (dot && dot->getPosition().distance(chest) < 400) path.push_back(dot->getPosition());
      if (path.empty()) return t;
      double k = carry(tool, t, path.front());
      for (Vec2 at : path) k = glide(k, at - tip_, kFineStep);
      return lift(k + 0.1) + 3.6;
    }
    case 12:
      return twice({394, 487 - off}, 1.8);
    case 13:
      return pair(mark(0), mark(1), 1.8, 2.7);
    case 14:
      return pair(mark(0), mark(1), 1.8, 2.7);
    case 15:
      return pair(mark(0), mark(1), 3.3, 3.6);
    case 16: {
      return placeBone(twice({414, 507 - off}, 2.1));  // the hand holds it out 2.0 s later
    }
    case 17:
      return twice(mark(), 3.6);
    case 18:
      return paint(tool, t, {396, 610 - off}, {396, 390 - off}) + 3.6;
    case 19:
      return rub(tool, t, chest, 55) + 1.3;
    case 20:
      return once(chest, 4.0);
    default:
      return t;
  }
}

double Plan::placeBone(double t) {
  add(t, Event::Kind::Down, {398, 334 - off_});
  t = glide(t, {406, 500 - off_}, kFineStep);
  return lift(t + 0.1) + 1.2;
}

double Plan::tools(int first, int last, double t) {
  for (int i = first; i <= last; ++i) t = tool(i, t);
  return t;
}

}  // namespace phase1plan
