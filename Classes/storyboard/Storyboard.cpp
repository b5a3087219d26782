// The storyboard's pending pictures, numbered in the order the steps finish, each with the path
// of the hint that comes next drawn over the operation for the one frame it is taken from.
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
};
struct State {
  std::string dir;
  std::deque<Pending> pending;
  int taken = 0;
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
  s.pending.push_back({engine::Director::getInstance()->getTime() + delay, s.dir + name});
}

namespace {
constexpr int kPathZ = 2000;  // above the idle hint

void removePath(State& s) {
  if (engine::Node* n = s.path.get()) n->removeFromParent();
  s.path.reset();
}

// The gesture of the running operation's next hint, over it.
void drawPath(State& s) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene || scene->getChildren().empty()) return;
  auto* op = dynamic_cast<operation::OperationScene*>(scene->getChildren().front().get());
  if (!op) return;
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
  while (!s.pending.empty() && s.pending.front().at <= now + 1e-6) {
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
}

}  // namespace Storyboard
