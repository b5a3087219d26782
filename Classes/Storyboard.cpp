// The storyboard's pending pictures: numbered in the order the steps finish.
#include "Storyboard.h"

#include <cstdio>
#include <deque>

#include "engine/core/director.h"

namespace Storyboard {
namespace {
// Queues a picture file name for each finished step and hands the names out once their time has
// come. stepDone() stamps an entry with the director's time plus a delay, and due() takes entries
// from the front of the queue. Both share one State, and an empty directory turns the queuing off.
struct Pending {
  double at;
  std::string file;
};
struct State {
  std::string dir;
  std::deque<Pending> pending;
  int taken = 0;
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
  // The counter goes up first, so numbers start at 001: a seventh step in "Phase1" with tool 3
  // gives "/007-Phase1-tool03.png". A name too long for the buffer is cut, not overrun.
  std::snprintf(name, sizeof name, "/%03d-%s-tool%02d.png", ++s.taken, scene.c_str(), tool);
  s.pending.push_back({engine::Director::getInstance()->getTime() + delay, s.dir + name});
}

std::vector<std::string> due(double now) {
  std::vector<std::string> files;
  State& s = state();
  // Only the front is tested, so names leave in step order: with entries due at 5.0 and then 3.0,
  // a call at 4.0 returns nothing. The small tolerance absorbs rounding in the summed times.
  while (!s.pending.empty() && s.pending.front().at <= now + 1e-6) {
    files.push_back(std::move(s.pending.front().file));
    s.pending.pop_front();
  }
  return files;
}

// The directory stays, so a storyboard that was on remains on and numbers from 001 again.
void reset() {
  State& s = state();
  s.pending.clear();
  s.taken = 0;
}

}  // namespace Storyboard
