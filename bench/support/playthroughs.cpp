// The playthroughs the benchmarks play. "all" is the four operations' scripts in one run: the
// first as it is, each next one from its card's tap on, once the level screen is back from the
// operation before and has paged on to its card.
#include "support/playthroughs.h"

#include <cmath>

namespace bench {
namespace {

struct Row {
  const char* name;
  const char* script;
  double until;
};
constexpr Row kRows[] = {
    {"menus", "menus.txt", 25}, {"1", "phase1.txt", 112}, {"2", "phase2.txt", 115},
    {"3", "phase3.txt", 100},   {"4", "phase4.txt", 55},
};

// Where the level screen's card and its next arrow are (design points).
constexpr float kCardX = 384, kCardY = 512, kNextX = 698;
// After an operation's run time: the level screen is back and takes input; a flip of the card
// holds input for 1.2 s.
constexpr double kNextAfter = 1.0, kCardAfterNext = 1.4, kTap = 0.05;

std::optional<runtime::Script> load(const Row& row, std::string* error) {
  return runtime::loadScript(std::string(PS_SOURCE_DIR "/tests/playthrough/") + row.script, error);
}

// The first tap on the card: the moment the operation is chosen.
std::optional<size_t> cardTap(const runtime::Script& s) {
  for (size_t i = 0; i < s.events.size(); ++i) {
    const runtime::ScriptEvent& e = s.events[i];
    if (e.type == runtime::ScriptEvent::Type::Down && std::fabs(e.x - kCardX) < 1 &&
        std::fabs(e.y - kCardY) < 1)
      return i;
  }
  return std::nullopt;
}

void tap(runtime::Script& s, double time, float x, float y) {
  runtime::ScriptEvent e;
  e.time = time;
  e.x = x;
  e.y = y;
  s.events.push_back(e);
  e.type = runtime::ScriptEvent::Type::Up;
  e.time = time + kTap;
  s.events.push_back(e);
}

std::optional<Playthrough> allFour(std::string* error) {
  Playthrough all{"all", {}, 0};
  double end = 0;
  for (int op = 1; op <= 4; ++op) {
    const Row& row = kRows[op];
    auto script = load(row, error);
    if (!script) return std::nullopt;
    auto first = cardTap(*script);
    if (!first) {
      *error = std::string(row.script) + ": no tap on the card";
      return std::nullopt;
    }
    double tapAt = script->events[*first].time;
    size_t from = 0;
    double shift = 0;
    if (op > 1) {
      tap(all.script, end + kNextAfter, kNextX, kCardY);
      from = *first;
      shift = end + kNextAfter + kCardAfterNext - tapAt;
    }
    for (size_t i = from; i < script->events.size(); ++i) {
      runtime::ScriptEvent e = script->events[i];
      e.time += shift;
      all.script.events.push_back(e);
    }
    end = row.until + shift;
  }
  all.until = end;
  return all;
}

}  // namespace

std::optional<Playthrough> playthrough(const std::string& name, std::string* error) {
  if (name == "all") return allFour(error);
  for (const Row& row : kRows) {
    if (name != row.name) continue;
    auto script = load(row, error);
    if (!script) return std::nullopt;
    return Playthrough{name, std::move(*script), row.until};
  }
  *error = "no playthrough \"" + name + "\" (menus, 1 to 4, all)";
  return std::nullopt;
}

}  // namespace bench
