// Input scripts: one timed event per line (touches in design points, keys, background and
// foreground, alert answers), read strictly so a bad line stops the run before it starts.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace runtime {

struct ScriptEvent {
  enum class Type { Down, Move, Up, Cancel, KeyBack, Background, Foreground, Alert };
  double time = 0;
  Type type = Type::Down;
  float x = 0, y = 0;
  int finger = 0;      // which finger a touch is (scripts have one: 0)
  std::string answer;  // alert: yes, no or other
  int line = 0;
  // A platform's touch still in view units (origin top-left, y down); the runtime turns it into
  // design points before the game sees it.
  bool inView = false;
};

struct Script {
  std::vector<ScriptEvent> events;
};

// A script file larger than this is refused (with the line the limit falls in).
inline constexpr size_t kMaxScriptBytes = size_t{64} << 20;

// nullopt with "FILE:LINE: what is wrong" in *error.
std::optional<Script> parseScript(const std::string& text, const std::string& fileName,
                                  std::string* error);
std::optional<Script> loadScript(const std::string& file, std::string* error);
// One event as a script line.
std::string formatEvent(const ScriptEvent& e);

}  // namespace runtime
