// Reading and writing input scripts.
#include "runner/script.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace runner {
namespace {
// std::stod stops at the first character it cannot use, so comparing `used` with the length
// refuses "1.5x". It also accepts "inf" and "nan", which isfinite turns away; a NaN would slip
// past both time checks in parseScript, since each of its comparisons is false. `*out` may already
// be overwritten when the answer is false.
bool parseNumber(const std::string& s, double* out) {
  if (s.empty()) return false;
  size_t used = 0;
  try {
    *out = std::stod(s, &used);
  } catch (...) {
    return false;
  }
  return used == s.size() && std::isfinite(*out);
}
}  // namespace

// The first bad line rejects the whole script, so a caller never gets part of one. Text without
// events gives an empty script, not an error.
std::optional<Script> parseScript(const std::string& text, const std::string& fileName,
                                  std::string* error) {
  Script script;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  double last = 0;
  // Captures lineNo by reference, so the message names the line being read when it is called.
  auto fail = [&](const std::string& why) {
    if (error) *error = fileName + ":" + std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    // A '#' cuts the line wherever it stands; a line holding only a comment ends up without words
    // and is skipped, but still counted.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    // Splitting on whitespace also drops the '\r' that loadScript's binary read leaves on CRLF
    // lines.
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    ScriptEvent e;
    e.line = lineNo;
    if (!parseNumber(w[0], &e.time) || e.time < 0)
      return fail("\"" + w[0] + "\" is not a time in seconds");
    // Equal times pass and keep their file order: 1.0, 1.0, 2.0 is accepted, 2.0, 1.5 is not.
    if (e.time < last) return fail("events must be in time order");
    if (w.size() < 2) return fail("an event is missing after the time");
    const std::string& verb = w[1];
    using T = ScriptEvent::Type;
    if (verb == "down" || verb == "move" || verb == "up" || verb == "cancel") {
      e.type = verb == "down"   ? T::Down
               : verb == "move" ? T::Move
               : verb == "up"   ? T::Up
                                : T::Cancel;
      double x, y;
      // The count is tested first, so w[2] and w[3] exist when they are read.
      if (w.size() != 4 || !parseNumber(w[2], &x) || !parseNumber(w[3], &y))
        return fail("\"" + verb + "\" needs two numbers: x and y in design points");
      e.x = static_cast<float>(x);
      e.y = static_cast<float>(y);
    } else if (verb == "key") {
      if (w.size() != 3 || w[2] != "back") return fail("the only key is \"key back\"");
      e.type = T::KeyBack;
    } else if (verb == "background" || verb == "foreground") {
      if (w.size() != 2) return fail("\"" + verb + "\" takes nothing after it");
      e.type = verb == "background" ? T::Background : T::Foreground;
    } else if (verb == "alert") {
      if (w.size() != 3 || (w[2] != "yes" && w[2] != "no" && w[2] != "other"))
        return fail("\"alert\" needs yes, no or other");
      e.type = T::Alert;
      e.answer = w[2];
    } else {
      return fail("unknown event \"" + verb + "\"");
    }
    last = e.time;
    script.events.push_back(e);
  }
  return script;
}

std::optional<Script> loadScript(const std::string& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = file + ": cannot be read";
    return std::nullopt;
  }
  std::stringstream ss;
  // An empty file only sets the fail bit on `ss`; str() is then empty and the script has no
  // events.
  ss << in.rdbuf();
  return parseScript(ss.str(), file, error);
}

std::string formatEvent(const ScriptEvent& e) {
  char buf[128];
  using T = ScriptEvent::Type;
  switch (e.type) {
    case T::Down:
    case T::Move:
    case T::Up:
    case T::Cancel: {
      const char* v = e.type == T::Down   ? "down"
                      : e.type == T::Move ? "move"
                      : e.type == T::Up   ? "up"
                                          : "cancel";
      std::snprintf(buf, sizeof buf, "%.3f %s %.1f %.1f", e.time, v, e.x, e.y);
      break;
    }
    case T::KeyBack:
      std::snprintf(buf, sizeof buf, "%.3f key back", e.time);
      break;
    case T::Background:
      std::snprintf(buf, sizeof buf, "%.3f background", e.time);
      break;
    case T::Foreground:
      std::snprintf(buf, sizeof buf, "%.3f foreground", e.time);
      break;
    case T::Alert:
      std::snprintf(buf, sizeof buf, "%.3f alert %s", e.time, e.answer.c_str());
      break;
  }
  return buf;
}

}  // namespace runner
