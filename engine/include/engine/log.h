// The debug log: printf-style lines on standard error, optionally prefixed with the game time.
#pragma once

#include <functional>
#include <string>

namespace engine {

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// The game's own debug lines (the touch point at every release, step counters): written like
// log's lines while debug lines are on (the default), dropped while they are off.
void debugLog(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void setDebugLines(bool on);
// The runner's lines that scripts and tests read (a scene starting, a host call, what window
// opened): written like log's lines while trace lines are on (the default), dropped while off.
void traceLog(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void setTraceLines(bool on);
void logLine(const std::string& line);
// Prefix every line with the game time ("12.345 ") taken from this clock; empty: no prefix.
void setLogClock(std::function<double()> clock);
// Lines also go to this sink (tests record them); empty: standard error only.
void setLogSink(std::function<void(const std::string&)> sink);
// Keep lines off standard error (tests that only read the sink).
void setLogQuiet(bool quiet);

}  // namespace engine
