// The runner's command line, shared by the game and the demo: one parser, one set of options.
#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/script.h"

namespace runtime {

struct RunOptions {
  bool headless = false;
  int frameWidth = 768, frameHeight = 1024;
  std::string scriptFile;
  std::string recordFile;
  std::optional<double> until;
  std::vector<std::pair<double, std::string>> screenshots;  // game time, file
  std::optional<uint32_t> seed;
  bool logTime = false;
  bool traceAudio = false;
  std::string storeFile;
  // Where the renderer keeps its linked shader programs between runs (none if empty); the
  // window's start-up sets it, no option does.
  std::string programCache;
  Script script;  // read from scriptFile before anything runs
};

// The group of the options for tests, screenshots and demonstrations, listed after the ones a
// player uses.
inline constexpr const char* kTestingOptions = "Options for tests and demonstrations";

// Parses argv into opts; `extra` adds an application's own options. Returns -1 to go on, or
// the exit code (0 after --help, 2 after a wrong option or an unreadable script, with the
// message printed). "--name=" gives the option an empty value, never the next argument; an
// output that is not a regular file (a FIFO, a device) is a wrong option.
int parseCommandLine(int argc, char** argv, RunOptions& opts, const std::string& appName,
                     const std::function<void(CLI::App&)>& extra = {});

// "768x1024": two whole numbers of pixels, each 1 to 16384, and nothing else.
bool parseSize(const std::string& text, int* w, int* h);

// A finite number of seconds, 0 or more (CLI11's number checks let "nan" and "inf" through).
const CLI::Validator& nonNegativeSeconds();
// A value that is not empty ("--store=" names no file): `what` says what is needed.
CLI::Validator notEmpty(const std::string& what);

// An option's value as a message quotes it: in double quotes, cut after its first 80
// characters ("..." after the quote says it was cut).
std::string quoteValue(const std::string& value);
inline constexpr size_t kMaxQuotedChars = 80;

// The default store file: $XDG_DATA_HOME (or ~/.local/share)/pretend-surgery/UserDefault.json.
std::string defaultStoreFile(const std::string& appFolder);

}  // namespace runtime
