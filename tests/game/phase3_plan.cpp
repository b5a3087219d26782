// The stomach operation's plan of play: each tool is picked on the panel, its working end
// carried to the first point of its path (15 points a frame) and along the rest (5 points a
// frame), rubbed there if the step wants rubbing, and lifted; germs, insects and the bottle are
// touched where the scene shows them. Each wait covers the step's hold and the next icon's slide.
#include "phase3_plan.h"

#include <utility>

#include "phase3/Phase3.h"

namespace phase3plan {

namespace {

using playplan::kCarryStep;
using playplan::kFineStep;

constexpr double kLift = 0.1;  // the finger stays a moment before it lifts
constexpr double kTapGap = 0.15;

struct Application {
  std::vector<Vec2> path = {};     // where the working end goes, in order
  std::vector<size_t> rings = {};  // or through the rings of these hints of the tool's row
  int rubs = 0;                    // short moves back and forth at the end of the path
  double settle = 0.3;             // from the lift to the next touch
};

struct ToolPlan {
  int tool;
  std::vector<Application> applications;
};

// Tool k+1 is on its home 1.0 s after its slide starts; each settle is the step's wait before
// the hand-over plus that second (or the hold, when it is longer), and a frame or so of room.
const ToolPlan kTools[] = {
    // 1: on the belly; the next icon slides in from 3.0 s
    {0, {{.path = {{483, 548}}, .settle = 4.1}}},
    // 2: the far working end in the mouth
    {1, {{.rings = {0}, .settle = 4.1}}},
    // 3: the probe on the belly; 4.0 s hold
    {2, {{.path = {{505, 492}}, .settle = 4.1}}},
    // 4: the camera stood by the bed (its presses are taps, below)
    {3, {{.rings = {0}, .settle = 0.2}}},
    // 5: 52 counted moves over the belly
    {4, {{.path = {{450, 540}}, .rubs = 60, .settle = 2.1}}},
    // 6: the duck
    {5, {{.path = {{380, 527}}, .settle = 1.6}}},
    // 7: one sweep over the four balls of gunk
    {6, {{.rings = {0, 1, 2, 3}, .settle = 2.1}}},
    // 8: one spot per pick; the icon is back 1.5 s later
    {7,
     {{.rings = {0}, .settle = 1.6}, {.rings = {1}, .settle = 1.6}, {.rings = {2}, .settle = 2.6}}},
    // 9: 51 moves put the powder on
    {8, {{.path = {{450, 540}}, .rubs = 60, .settle = 1.6}}},
    // 10: 50 moves spread it thin
    {9, {{.path = {{450, 540}}, .rubs = 60, .settle = 1.6}}},
    // 11: the magnifier on the belly opens the insect popup at once
    {10, {{.path = {{399, 446}}, .settle = 0.2}}},
};

constexpr Vec2 kPressButton{274, 416};
// The spoon's target (360, 800, 100, 100) and the spoon's place under the bottle.
constexpr Vec2 kMouth{410, 850};
constexpr Vec2 kUnderBottle{285, 196};
// A germ copy is carried 50 above the finger; the plate takes it in its middle.
constexpr Vec2 kPlateMiddle{670, 519};
constexpr float kGermLift = 50;

const ToolPlan* toolPlan(int tool) {
  for (const ToolPlan& p : kTools)
    if (p.tool == tool) return &p;
  return nullptr;
}

Vec2 inLayer(const Phase3& scene, const engine::Node& parent, Vec2 local) {
  return scene.convertToNodeSpace(parent.convertToWorldSpace(local));
}

}  // namespace

Plan::Plan(const Phase3& scene) : scene_(scene) {
  const engine::Node* panel = scene.panel();
  const engine::Sprite* tray = scene.icon(Phase3::kToolCount - 1);
  if (!panel || !tray) return;
  icon_ = inLayer(scene, *panel, scene.home(0));
  // The tray's box, where it will stand at its home; its spoon is picked away from the bottle,
  // high enough to be inside the window.
  engine::Size size = tray->getContentSize();
  Vec2 corner = scene.home(Phase3::kToolCount - 1) - Vec2(size.width / 2, size.height / 2);
  tray_ = inLayer(scene, *panel, corner + Vec2(size.width * 0.2f, size.height * 0.55f));
  if (const engine::Sprite* b = playplan::named(scene, "imgBottle"))
    bottle_ = inLayer(scene, *panel, corner + b->getPosition());
  finger_ = icon_;
}

Vec2 Plan::germ(int i) const {
  const engine::Sprite* g = playplan::named(scene_, "imgStomachGerms", i);
  return g ? g->getPosition() : Vec2();
}

Vec2 Plan::plateGerm(int i) const {
  const engine::Sprite* g = playplan::named(scene_, "imgPlateGerms", i);
  const engine::Sprite* plate = playplan::named(scene_, "imgGermPlate");
  return g && plate ? inLayer(scene_, *plate, g->getPosition()) : Vec2();
}

Vec2 Plan::insect(int i) const {
  const engine::Sprite* bug = playplan::named(scene_, "imgInsects", i);
  const engine::Sprite* popup = playplan::named(scene_, "imgInsectPopup");
  if (!bug || !popup) return {};
  // The popup is measured open (scale 1): its corner lies half its size from its centre.
  engine::Size size = popup->getContentSize();
  return popup->getPosition() - Vec2(size.width / 2, size.height / 2) + bug->getPosition();
}

// Down at `from`, the working end along `path`, rubs at its end, the lift.
double Plan::carry(double t, Vec2 from, const std::vector<Vec2>& path, Vec2 tip, int rubs) {
  add(t, Event::Kind::Down, from);
  for (size_t i = 0; i < path.size(); ++i)
    t = glide(t, path[i] - tip, i == 0 ? kCarryStep : kFineStep);
  t = wiggle(t, finger_, rubs, 6);
  return lift(t + kLift);
}

double Plan::tap(double t, Vec2 p) {
  add(t, Event::Kind::Down, p);
  add(t + 0.05, Event::Kind::Up, p);
  return t + kTapGap;
}

double Plan::germs(double t) {
  for (int i = 0; i < Phase3::kGerms; ++i)
    t = carry(t, germ(i), {kPlateMiddle - Vec2(0, kGermLift)}, {}, 0) + 0.2;
  for (int i = 0; i < Phase3::kGerms; ++i) t = tap(t, plateGerm(i));
  return t + 1.4;  // tool 5 slides in from 0.8 s, for 0.5 s
}

double Plan::insects(double t) {
  for (int i = 0; i < Phase3::kInsects; ++i) t = tap(t, insect(i));
  return t + 1.1;  // the popup closes 1.0 s after the last
}

double Plan::pour(double t) {
  return carry(t, bottle_, {kUnderBottle}, Phase3::kBottleTip, 0) + 3.1;
}

double Plan::spoon(double t) {
  return carry(t, tray_, {kMouth}, scene_.tipOffset(Phase3::kToolCount - 1), 0) +
         4.6;  // 3.5 s, then the 1 s fade
}

double Plan::camera(double t) {
  t = panelTool(3, t);
  for (int press = 0; press < 3; ++press) t = tap(t, kPressButton) + 0.5;
  return t + 2.1;  // the germs show 1.8 s after the last press; 2.5 s hold
}

double Plan::panelTool(int tool, double t) {
  const ToolPlan* plan = toolPlan(tool);
  if (!plan) return t;
  for (const Application& a : plan->applications) {
    std::vector<Vec2> path = a.path;
    for (size_t k : a.rings) path.push_back(playplan::ringTarget(scene_, tool, k));
    t = carry(t, icon_, path, scene_.tipOffset(tool), a.rubs) + a.settle;
  }
  return t;
}

double Plan::stage(int s, double t) {
  using Step = double (Plan::*)(double);
  static const std::pair<int, Step> kOwnWays[] = {{kCamera, &Plan::camera},
                                                  {kGerms, &Plan::germs},
                                                  {kInsects, &Plan::insects},
                                                  {kBottle, &Plan::pour},
                                                  {kSpoon, &Plan::spoon}};
  for (const auto& [stage, step] : kOwnWays)
    if (stage == s) return (this->*step)(t);
  return panelTool(s < kGerms ? s : s - 1, t);  // the germs come between tools 4 and 5
}

double Plan::stages(int first, int last, double t) {
  for (int s = first; s <= last; ++s) t = stage(s, t);
  return t;
}

}  // namespace phase3plan
