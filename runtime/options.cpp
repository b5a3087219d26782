// The command line: CLI11 with the runner's options and whatever the application adds.
#include "runtime/options.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "runtime/help_format.h"
#include "runtime/user_folders.h"

namespace runtime {
namespace {
// The message alone, exit code 2: the whole option list would bury it.
int usageError(const std::string& appName, const std::string& message) {
  std::cerr << appName << ": " << message << "\nRun " << appName << " --help for the options.\n";
  return 2;
}

// The whole text as a finite number: "nan", "inf" and anything strtod stops short of fail.
bool finiteNumber(const std::string& text, double* out) {
  char* end = nullptr;
  errno = 0;
  double d = std::strtod(text.c_str(), &end);
  if (text.empty() || !end || *end || errno == ERANGE || !std::isfinite(d)) return false;
  *out = d;
  return true;
}

}  // namespace

bool parseSize(const std::string& text, int* w, int* h) {
  const char* p = text.data();
  const char* end = p + text.size();
  auto side = [&](int* out) {
    auto r = std::from_chars(p, end, *out);
    p = r.ptr;
    return r.ec == std::errc() && *out > 0 && *out <= 16384;
  };
  if (!side(w) || p == end || *p++ != 'x' || !side(h)) return false;
  return p == end;
}

const CLI::Validator& nonNegativeSeconds() {
  static const CLI::Validator v(
      [](std::string& text) -> std::string {
        double d;
        if (finiteNumber(text, &d) && d >= 0) return {};
        return "\"" + text + "\" is not a number of seconds (0 or more)";
      },
      "SECONDS");
  return v;
}

std::string defaultStoreFile(const std::string& appFolder) {
  return dataHome() + "/" + appFolder + "/UserDefault.json";
}

int parseCommandLine(int argc, char** argv, RunOptions& opts, const std::string& appName,
                     const std::function<void(CLI::App&)>& extra) {
  CLI::App app{"", appName};
  app.formatter(std::make_shared<HelpFormatter>());
  app.set_help_flag();  // added again last, below the application's own options
  std::string frame = "768x1024";
  std::vector<std::string> shots;
  double until = -1;
  int64_t seed = -1;
  auto testing = [](CLI::Option* o) { return o->group(kTestingOptions); };
  testing(app.add_flag("--headless", opts.headless,
                       "No window: a virtual clock steps 1/60 s a frame, as fast as it can"));
  testing(app.add_option("--frame", frame, "The frame size in pixels (default 768x1024)"))
      ->option_text("WxH");
  testing(app.add_option("--script", opts.scriptFile, "Play the input events in FILE"))
      ->option_text("FILE")
      ->check(CLI::ExistingFile);
  testing(app.add_option("--record", opts.recordFile, "Write this run's input events to FILE"))
      ->option_text("FILE");
  testing(app.add_option("--until", until,
                         "Stop after S seconds of game time, the last frame shown, and exit 0"))
      ->option_text("S")
      ->check(nonNegativeSeconds());
  testing(app.add_option("--screenshot", shots,
                         "Write the frame shown at game time S to FILE as PNG (repeatable)"))
      ->option_text("S:FILE");
  testing(app.add_option("--seed", seed, "Seed the random source with N (0 to 4294967295)"))
      ->option_text("N")
      ->check(CLI::Range(int64_t{0}, int64_t{4294967295}));
  testing(app.add_flag("--log-time", opts.logTime, "Start every log line with the game time"));
  testing(app.add_flag("--trace-audio", opts.traceAudio,
                       "Log every sound started, paused, stopped or changed"));
  if (extra) extra(app);
  app.add_option("--store", opts.storeFile, "The file the game saves in (its key-value store)")
      ->option_text("FILE");
  app.set_help_flag("-h,--help", "Show this help and exit");
  app.set_version_flag("--version", appName + " 0.1", "Show the version and exit");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e);
    return usageError(appName, e.what());
  }
  int w = 0, h = 0;
  if (!parseSize(frame, &w, &h)) {
    return usageError(appName, "--frame: \"" + frame + "\" is not a size like 768x1024");
  }
  opts.frameWidth = w;
  opts.frameHeight = h;
  for (const auto& s : shots) {
    auto colon = s.find(':');
    double t = -1;
    if (colon == std::string::npos || !finiteNumber(s.substr(0, colon), &t) || t < 0 ||
        colon + 1 >= s.size()) {
      return usageError(appName, "--screenshot: \"" + s + "\" is not S:FILE");
    }
    opts.screenshots.emplace_back(t, s.substr(colon + 1));
  }
  if (until >= 0) opts.until = until;
  if (seed >= 0) opts.seed = static_cast<uint32_t>(seed);
  if (!opts.scriptFile.empty()) {
    std::string err;
    auto sc = loadScript(opts.scriptFile, &err);
    if (!sc) {
      std::cerr << "script: " << err << "\n";
      return 2;
    }
    opts.script = std::move(*sc);
  }
  return -1;
}

}  // namespace runtime
