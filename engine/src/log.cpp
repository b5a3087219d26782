// The debug log: one printf-style line at a time to standard error and an optional sink.
#include "engine/log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {
namespace {
// Turns printf-style calls into whole lines and hands each to the sink, if one is set, and to
// standard error unless quiet is on. log, debugLog and traceLog share one path through format and
// logLine; the debug and trace switches drop a line before it is formatted. The settings are
// function-local statics, so they are ready at first use, even while other globals are still being
// set up.
std::function<double()>& clock() {
  static std::function<double()> c;
  return c;
}
std::function<void(const std::string&)>& sink() {
  static std::function<void(const std::string&)> s;
  return s;
}
bool& quiet() {
  static bool q = false;
  return q;
}
bool& debugLines() {
  static bool on = true;
  return on;
}
bool& traceLines() {
  static bool on = true;
  return on;
}

std::string format(const char* fmt, va_list ap) {
  va_list copy;
  va_copy(copy, ap);
  // The first pass only measures, and uses up its argument list, hence the copy: "abc" gives 3 and
  // a buffer of 4 with the terminator. A formatting error gives a negative count and a buffer of
  // one byte.
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  std::vector<char> buf(n > 0 ? static_cast<size_t>(n) + 1 : 1);
  std::vsnprintf(buf.data(), buf.size(), fmt, ap);
  return std::string(buf.data());
}
}  // namespace

void setDebugLines(bool on) {
  debugLines() = on;
}

void setTraceLines(bool on) {
  traceLines() = on;
}

void setLogClock(std::function<double()> c) {
  clock() = std::move(c);
}
void setLogSink(std::function<void(const std::string&)> s) {
  sink() = std::move(s);
}
void setLogQuiet(bool q) {
  quiet() = q;
}

void logLine(const std::string& text) {
  std::string line;
  if (clock()) {
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "%.3f ", clock()());
    line = prefix;
  }
  line += text;
  // Quiet does not reach the sink: it gets the line either way.
  if (sink()) sink()(line);
  if (!quiet()) {
    std::fputs(line.c_str(), stderr);
    std::fputc('\n', stderr);
  }
}

namespace {
void logFormatted(const char* fmt, va_list ap) {
  logLine(format(fmt, ap));
}
}  // namespace

void log(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  logFormatted(fmt, ap);
  va_end(ap);
}

void debugLog(const char* fmt, ...) {
  if (!debugLines()) return;
  va_list ap;
  va_start(ap, fmt);
  logFormatted(fmt, ap);
  va_end(ap);
}

void traceLog(const char* fmt, ...) {
  if (!traceLines()) return;
  va_list ap;
  va_start(ap, fmt);
  logFormatted(fmt, ap);
  va_end(ap);
}

}  // namespace engine
