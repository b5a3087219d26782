// The leg operation's plan of play, one row per tool: each application picks the tool, carries
// its working end to the first point of a path (15 points a frame), follows the rest of the
// path finely (5 points a frame), rubs there if the step wants rubbing, and lifts the finger.
// The wait after it covers the step's touch hold and the next icon's slide into the panel.
#include "phase4_plan.h"

#include "phase4/Phase4.h"

namespace phase4plan {

namespace {

using playplan::kCarryStep;
using playplan::kFineStep;

struct Application {
  std::vector<Vec2> path = {};     // where the working end goes, in order
  std::vector<size_t> rings = {};  // or through the rings of these hints of the tool's row
  int rubs = 0;                    // short moves back and forth at the end of the path
  double settle = 0.3;             // from the lift to the next pick
};

struct ToolPlan {
  std::vector<Application> applications;
};

// Bone dirt is approached from below: the lower speck of a pair is met first.
const ToolPlan kTools[] = {
    // 1: rubbed over the scrape until it is gone (51 passes); 2.0 s hold
    {{{.path = {{229, 506}}, .rubs = 60, .settle = 2.1}}},
    // 2: sprayed on its place; 4.2 s hold
    {{{.path = {{229, 506}}, .settle = 4.3}}},
    // 3: painted up the shin through the eight check points; 1.5 s hold
    {{{.path = {{241, 360}, {229, 532}}, .settle = 1.6}}},
    // 4: the left hook, then the right one; 3.0 s hold, the next icon in at 3.0 s
    {{{.rings = {1}}, {.rings = {0}, .settle = 3.1}}},
    // 5: glue on the crack; the next icon in 2.5 s later
    {{{.path = {{412, 619}}, .settle = 2.6}}},
    // 6: the four specks, 1.3 s hold each; the next icon in 3.0 s after the last
    {{{.rings = {1}, .settle = 1.4},
      {.rings = {0}, .settle = 1.4},
      {.rings = {3}, .settle = 1.4},
      {.rings = {2}, .settle = 3.1}}},
    // 7: one sweep up the cut over the eight stitches; the next icon in 2.0 s later
    {{{.path = {{239, 365}, {231, 520}}, .settle = 2.1}}},
    // 8: four bandage layers; the end comes 2.5 s after the last, then a 1 s fade
    {{{.path = {{237, 451}}},
      {.path = {{237, 451}}},
      {.path = {{237, 451}}},
      {.path = {{237, 451}}, .settle = 4.0}}},
};

constexpr int kToolCount = static_cast<int>(sizeof kTools / sizeof kTools[0]);

// The points of an application: its own, then the rings it names, from the tool's row.
std::vector<Vec2> pathOf(const Phase4& scene, int tool, const Application& a) {
  std::vector<Vec2> path = a.path;
  for (size_t k : a.rings) path.push_back(playplan::ringTarget(scene, tool, k));
  return path;
}

}  // namespace

std::vector<Vec2> Plan::tipTargets(int tool) const {
  std::vector<Vec2> points;
  if (tool >= 0 && tool < kToolCount)
    for (const Application& a : kTools[tool].applications) {
      std::vector<Vec2> path = pathOf(scene_, tool, a);
      points.insert(points.end(), path.begin(), path.end());
    }
  return points;
}

double Plan::tool(int tool, double t) {
  if (tool < 0 || tool >= kToolCount) return t;
  const ToolPlan& plan = kTools[tool];
  for (const Application& a : plan.applications) {
    add(t, Event::Kind::Down, kIcon);
    const std::vector<Vec2> path = pathOf(scene_, tool, a);
    for (size_t i = 0; i < path.size(); ++i)
      t = glide(t, path[i] - scene_.tipOffset(tool), i == 0 ? kCarryStep : kFineStep);
    t = wiggle(t, finger_, a.rubs, 6.0f);
    t = lift(t + 0.1);
    t += a.settle;
  }
  return t;
}

double Plan::tools(int first, int last, double t) {
  for (int i = first; i <= last; ++i) t = tool(i, t);
  return t;
}

}  // namespace phase4plan
