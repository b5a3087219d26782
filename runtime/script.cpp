// Reading and writing input scripts.
#include "runtime/script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace runtime {
namespace {
// std::stod skips leading blanks, stops at the first character it cannot use, and accepts "inf"
// and "nan". The count of characters used rejects a tail, so "1.5s" fails with 3 of 4 used, and
// isfinite rejects the other two. *out may have been written even when the result is false.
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

// A coordinate must also fit the float it is kept in.
bool parseCoordinate(const std::string& s, float* out) {
  double d;
  // The range is checked while the value is still a double, because converting one beyond the
  // float range is undefined.
  if (!parseNumber(s, &d) || std::fabs(d) > FLT_MAX) return false;
  *out = static_cast<float>(d);
  return true;
}

std::string lineCount(const std::string& text) {
  return std::to_string(std::count(text.begin(), text.end(), '\n') + 1);
}
}  // namespace

// Stops at the first bad line and returns no partial script. Text with only blanks and comments
// gives an empty script, which is a success. error may be null.
std::optional<Script> parseScript(const std::string& text, const std::string& fileName,
                                  std::string* error) {
  Script script;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  double last = 0;
  // Holds lineNo by reference, so a message names the line being read at the time of the call.
  auto fail = [&](const std::string& why) {
    if (error) *error = fileName + ":" + std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    // A '#' cuts the line wherever it stands, even inside a word. Lines left empty are skipped
    // below but still counted, so reported numbers match the file.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    ScriptEvent e;
    e.line = lineNo;
    if (!parseNumber(w[0], &e.time) || e.time < 0)
      return fail("\"" + w[0] + "\" is not a time in seconds");
    // Equal times pass, and such events keep their order in the file.
    if (e.time < last) return fail("events must be in time order");
    if (w.size() < 2) return fail("an event is missing after the time");
    const std::string& verb = w[1];
    using T = ScriptEvent::Type;
    if (verb == "down" || verb == "move" || verb == "up" || verb == "cancel") {
      e.type = verb == "down"   ? T::Down
               : verb == "move" ? T::Move
               : verb == "up"   ? T::Up
                                : T::Cancel;
      // The size test comes first, so w[2] and w[3] are read only when they exist.
      if (w.size() != 4 || !parseCoordinate(w[2], &e.x) || !parseCoordinate(w[3], &e.y))
        return fail("\"" + verb + "\" needs two numbers: x and y in design points");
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

// Only a regular file is read (a FIFO or a device could block or never end), and only up to
// the limit, so a runaway file is named with how far it got instead of filling memory.
std::optional<Script> loadScript(const std::string& file, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<Script> {
    if (error) *error = file + why;
    return std::nullopt;
  };
  // O_NONBLOCK keeps the open itself from waiting on a FIFO without a writer; the type is then
  // checked on the opened descriptor, so it is the checked file that gets read.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(std::string(": cannot be read: ") + std::strerror(errno));
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(": is not a regular file");
  }
  // One byte more than the limit is enough to tell a file of exactly the limit, which is accepted,
  // from a longer one.
  std::string text(std::min<size_t>(static_cast<size_t>(st.st_size), kMaxScriptBytes + 1), '\0');
  size_t got = 0;
  while (got < text.size()) {
    ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return fail(std::string(": cannot be read: ") + std::strerror(errno));
    }
    // The file ended before the size fstat gave; the resize below drops the unread zero bytes.
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  text.resize(got);
  if (got > kMaxScriptBytes) {
    // Cut back to the limit, so that lineCount gives the line the limit falls in.
    text.resize(kMaxScriptBytes);
    std::string why(1, ':');
    why += lineCount(text);
    why += ": longer than " + std::to_string(kMaxScriptBytes >> 20) +
           " MB, more than a script may hold";
    return fail(why);
  }
  return parseScript(text, file, error);
}

// Times are rounded to milliseconds and coordinates to tenths: a Down at 1.23456 s on (100.26, 50)
// becomes "1.235 down 100.3 50.0". finger, line and inView are not written, and no newline is
// added.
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

}  // namespace runtime
