// The seeded random-touch run: the game binary started again and again from points along each
// playthrough (every few seconds of its script: the menus, each tool stage, the popups, a tool
// in mid-drag), and from there given a burst of random strokes, back keys, alert answers and
// trips to the background. However the touches fall, the game neither crashes nor trips a
// sanitizer, and it ends when its time is up.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "runtime/script.h"
#include "test_support.h"

namespace {

using runtime::ScriptEvent;
using T = ScriptEvent::Type;

constexpr double kCutEvery = 3.0;     // seconds of script between starting points
constexpr int kEventsPerBurst = 200;  // random events from each starting point
constexpr int kShards = 4;            // each script's starting points, split over this many tests
constexpr double kFrame = 1.0 / 60;

struct Playthrough {
  const char* script;
  unsigned shard;
};

std::vector<Playthrough> allShards() {
  std::vector<Playthrough> out;
  for (const char* s : {"menus.txt", "phase1.txt", "phase2.txt", "phase3.txt", "phase4.txt"})
    for (unsigned i = 0; i < kShards; ++i) out.push_back({s, i});
  return out;
}

unsigned baseSeed() {
  const char* env = std::getenv("PS_RANDOM_TOUCH_SEED");
  return env && *env ? static_cast<unsigned>(std::strtoul(env, nullptr, 10)) : 20261224u;
}

bool isTouch(const ScriptEvent& e) {
  return e.type == T::Down || e.type == T::Move || e.type == T::Up || e.type == T::Cancel;
}

// A burst from `start`: strokes (a down, moves a frame apart, then an up, a cancel or nothing)
// half of them near the places the playthrough itself touches around then, with now and then a
// back key, an alert answer that keeps the game running, or a trip to the background.
std::vector<ScriptEvent> burst(std::mt19937& rng, double start,
                               const std::vector<engine::Vec2>& hot) {
  std::uniform_real_distribution<float> x(-50, 818), y(-50, 1074), near(-30, 30);
  std::uniform_int_distribution<int> moves(0, 20), ending(0, 3), rare(0, 99);
  std::uniform_int_distribution<size_t> pick(0, 2 * std::max<size_t>(hot.size(), 1) - 1);
  auto point = [&] {
    size_t h = pick(rng);
    return h < hot.size() ? hot[h] + engine::Vec2(near(rng), near(rng))
                          : engine::Vec2(x(rng), y(rng));
  };
  std::vector<ScriptEvent> out;
  double t = start;
  auto add = [&](T type, engine::Vec2 p = {}, const char* answer = "") {
    ScriptEvent e;
    e.time = t;
    e.type = type;
    e.x = p.x;
    e.y = p.y;
    e.answer = answer;
    out.push_back(e);
    t += kFrame;
  };
  while (static_cast<int>(out.size()) < kEventsPerBurst) {
    int r = rare(rng);
    if (r < 2) {
      add(T::KeyBack);
    } else if (r < 4) {
      add(T::Alert, {}, r == 2 ? "no" : "other");
    } else if (r < 5) {
      add(T::Background);
      add(T::Foreground);
    } else {
      add(T::Down, point());
      for (int m = 0, n = moves(rng); m < n; ++m) add(T::Move, point());
      int end = ending(rng);
      if (end == 0) add(T::Cancel, point());
      if (end >= 2) add(T::Up, point());
    }
  }
  return out;
}

class RandomTouchTest : public testing::TestWithParam<Playthrough> {};

TEST_P(RandomTouchTest, NoStartingPointAndNoBurstStopsTheGame) {
  const Playthrough& p = GetParam();
  std::string file = std::string(PS_SOURCE_DIR "/tests/playthrough/") + p.script;
  std::string err;
  auto script = runtime::loadScript(file, &err);
  ASSERT_TRUE(script) << err;
  const auto& events = script->events;
  ASSERT_FALSE(events.empty());
  // The run would end at an exit confirmed: start no later than that.
  double last = events.back().time;
  for (const auto& e : events)
    if (e.type == T::Alert && e.answer == "yes") last = std::min(last, e.time);

  std::string dir = testing_support::makeTempDir();
  int runs = 0, delivered = 0;
  for (int cut = static_cast<int>(p.shard); cut * kCutEvery < last; cut += kShards) {
    double start = cut * kCutEvery;
    SCOPED_TRACE(std::string(p.script) + " from " + std::to_string(start) + " s");
    std::mt19937 rng(baseSeed() + 7919u * static_cast<unsigned>(cut) +
                     static_cast<unsigned>(std::hash<std::string>{}(p.script)));
    std::vector<ScriptEvent> run;
    std::vector<engine::Vec2> hot;
    for (const auto& e : events) {
      if (e.time < start) run.push_back(e);
      if (isTouch(e) && std::abs(e.time - start) < 5) hot.push_back({e.x, e.y});
    }
    double from = std::max(start, run.empty() ? 0.0 : run.back().time + kFrame);
    auto extra = burst(rng, from, hot);
    run.insert(run.end(), extra.begin(), extra.end());
    std::string text = "# " + std::string(p.script) + " up to " + std::to_string(start) +
                       " s, then random events\n";
    for (const auto& e : run) text += runtime::formatEvent(e) + "\n";
    std::string path = dir + "/run.txt";
    testing_support::writeFile(path, text);
    double until = run.back().time + 1;
    auto r = testing_support::runCommand(
        std::string(PS_GAME_BIN) + " --headless --store " + dir + "/store.json --settings " + dir +
        "/settings.json --seed 7 --script " + path + " --until " + std::to_string(until));
    EXPECT_EQ(r.code, 0) << text.substr(0, 400) << "\n...\n"
                         << r.out.substr(r.out.size() > 4000 ? r.out.size() - 4000 : 0);
    EXPECT_EQ(r.out.find("Sanitizer"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("runtime error"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("scene: "), std::string::npos);
    if (HasFailure()) {
      std::filesystem::copy_file(path, dir + "/failed-" + std::to_string(cut) + ".txt");
      std::printf("kept the failing script in %s/failed-%d.txt\n", dir.c_str(), cut);
      return;
    }
    ++runs;
    delivered += static_cast<int>(extra.size());
  }
  std::printf("%s shard %u: %d runs, %d random events\n", p.script, p.shard, runs, delivered);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

INSTANTIATE_TEST_SUITE_P(Playthroughs, RandomTouchTest, testing::ValuesIn(allShards()),
                         [](const testing::TestParamInfo<Playthrough>& i) {
                           std::string s = i.param.script;
                           return s.substr(0, s.find('.')) + "_" + std::to_string(i.param.shard);
                         });

}  // namespace
