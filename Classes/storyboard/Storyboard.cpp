// The storyboard's pending pictures, numbered in the order the steps finish, each with the path
// of the hint that comes next drawn over the operation for the one frame it is taken from, when
// the operation is quiet then (the game shows its hint only then).
#include "storyboard/Storyboard.h"

#include <cstdio>
#include <deque>

#include "engine/core/director.h"
#include "engine/scene/handle.h"
#include "hints/HintAnimation.h"
#include "hints/HintPath.h"
#include "operation/OperationScene.h"

namespace Storyboard {
namespace {
struct Pending {
  double at;
  std::string file;
  double latest = -1;  // taken once settled, at the latest then; -1: at `at` exactly
};
struct State {
  std::string dir;
  std::deque<Pending> pending;
  int taken = 0;
  double quietSince = -1;
  engine::Handle<engine::Node> path;  // drawn over the frame a picture is taken from
};
State& state() {
  static State s;
  return s;
}
}  // namespace

void setDirectory(const std::string& dir) {
  state().dir = dir;
}

bool isOn() {
  return !state().dir.empty();
}

void stepDone(const std::string& scene, int tool, double delay) {
  State& s = state();
  if (s.dir.empty()) return;
  char name[160];
  std::snprintf(name, sizeof name, "/%03d-%s-tool%02d.png", ++s.taken, scene.c_str(), tool);
  const double now = engine::Director::getInstance()->getTime();
  if (delay >= 0)
    s.pending.push_back({now + delay, s.dir + name});
  else
    s.pending.push_back({now + kDelay, s.dir + name, now + kLatest});
}

namespace {
constexpr int kPathZ = 2000;  // above the idle hint

void removePath(State& s) {
  if (engine::Node* n = s.path.get()) n->removeFromParent();
  s.path.reset();
}

operation::OperationScene* runningOperation() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene || scene->isTransition() || scene->getChildren().empty()) return nullptr;
  return dynamic_cast<operation::OperationScene*>(scene->getChildren().front().get());
}

// The gesture of the running operation's next hint, over it, while the game would show it.
void drawPath(State& s) {
  operation::OperationScene* op = runningOperation();
  if (!op || !op->idleQuiet()) return;
  std::vector<HintStroke> strokes = op->idleGesture();
  if (strokes.empty()) return;
  auto node = HintPath::draw(strokes);
  op->addChild(node, kPathZ);
  s.path = node;
}
}  // namespace

std::vector<std::string> due(double now) {
  std::vector<std::string> files;
  State& s = state();
  removePath(s);  // the picture it was drawn for has been taken
  operation::OperationScene* op = runningOperation();
  if (!op || !op->idleQuiet())
    s.quietSince = -1;
  else if (s.quietSince < 0)
    s.quietSince = now;
  auto isDue = [&](const Pending& p) {
    if (p.at > now + 1e-6) return false;
    return p.latest < 0 || now >= p.latest - 1e-6 ||
           (s.quietSince >= 0 && now - s.quietSince >= kSettle - 1e-6);
  };
  while (!s.pending.empty() && isDue(s.pending.front())) {
    files.push_back(std::move(s.pending.front().file));
    s.pending.pop_front();
  }
  if (!files.empty()) drawPath(s);
  return files;
}

void reset() {
  State& s = state();
  removePath(s);
  s.pending.clear();
  s.taken = 0;
  s.quietSince = -1;
}

}  // namespace Storyboard
