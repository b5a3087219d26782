// The command line: CLI11 with the runner's options and whatever the application adds.
#include "runtime/options.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "engine/io/atomic_file.h"
#include "runtime/help_format.h"
#include "runtime/user_folders.h"

namespace runtime {
namespace {
// The message alone, exit code 2: the whole option list would bury it.
int usageError(const std::string& appName, const std::string& message) {
  std::cerr << appName << ": " << message << "\nRun " << appName << " --help for the options.\n";
  return 2;
}

// "--store=" is the option with an empty value: CLI11 would take the next argument for it.
std::vector<std::string> withEmptyValuesSplit(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Only an option whose first '=' is also its last character is split: "--store=" becomes
    // "--store" and "", while "--store=a=" stays whole. The size test keeps a bare "--=" as it is.
    if (a.size() > 3 && a.compare(0, 2, "--") == 0 && a.back() == '=' &&
        a.find('=') == a.size() - 1) {
      args.push_back(a.substr(0, a.size() - 1));
      args.emplace_back();
    } else {
      args.push_back(std::move(a));
    }
  }
  return args;
}

// CLI11's own messages repeat a refused value whole: each long one is quoted short instead.
std::string shortened(std::string message, const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    // "--seed=VALUE" is reported as the value alone.
    size_t eq = arg.compare(0, 2, "--") == 0 ? arg.find('=') : std::string::npos;
    std::string a = eq == std::string::npos ? arg : arg.substr(eq + 1);
    if (a.size() <= kMaxQuotedChars) continue;
    std::string q = quoteValue(a);
    // The search goes on behind the inserted quote, so text already replaced is not scanned again.
    for (size_t at = message.find(a); at != std::string::npos; at = message.find(a, at + q.size()))
      message.replace(at, a.size(), q);
  }
  return message;
}

// The whole text as a finite number: "nan", "inf" and anything strtod stops short of fail.
bool finiteNumber(const std::string& text, double* out) {
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
  // refuse a good number.
  errno = 0;
  double d = std::strtod(text.c_str(), &end);
  // Empty text needs its own test, because strtod then stops at the terminator just as after a
  // full match. "5s" fails on *end, "1e999" on ERANGE and "nan" on isfinite.
  if (text.empty() || !end || *end || errno == ERANGE || !std::isfinite(d)) return false;
  *out = d;
  return true;
}

}  // namespace

bool parseSize(const std::string& text, int* w, int* h) {
  const char* p = text.data();
  const char* end = p + text.size();
  // Reads one number at p and moves p behind it. from_chars takes no leading space or plus sign; a
  // minus sign is read, but the range test refuses the result.
  auto side = [&](int* out) {
    auto r = std::from_chars(p, end, *out);
    p = r.ptr;
    return r.ec == std::errc() && *out > 0 && *out <= 16384;
  };
  // For "768x1024" the first call stops at the 'x', which is stepped over, and the second must
  // stop at the end. p == end is tested before *p is read, so "768" alone fails here. *w may
  // already be written when this returns false.
  if (!side(w) || p == end || *p++ != 'x' || !side(h)) return false;
  return p == end;
}

const CLI::Validator& nonNegativeSeconds() {
  // CLI11 reads an empty string from a validator as accepted and anything else as the error
  // message.
  static const CLI::Validator v(
      [](std::string& text) -> std::string {
        double d;
        if (finiteNumber(text, &d) && d >= 0) return {};
        return quoteValue(text) + " is not a number of seconds (0 or more)";
      },
      "SECONDS");
  return v;
}

CLI::Validator notEmpty(const std::string& what) {
  // `what` is captured by value because the validator is kept by its option after this call has
  // returned.
  return CLI::Validator(
      [what](std::string& text) { return text.empty() ? what + " is needed" : std::string(); }, "");
}

std::string quoteValue(const std::string& value) {
  if (value.size() <= kMaxQuotedChars) return "\"" + value + "\"";
  // The limit counts bytes. If a three-byte UTF-8 character fills bytes 79 to 81, byte 80 is a
  // continuation byte, so the cut moves back to 79 and drops the whole character.
  size_t cut = kMaxQuotedChars;
  // Not inside a character of several bytes.
  while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
  return "\"" + value.substr(0, cut) + "\"...";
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
  // -1 stands for "not given" here and for the seed: the checks on both options refuse negative
  // values, so a user cannot enter it.
  double until = -1;
  // 64 bits wide, so that -1 stays apart from the largest seed, 4294967295.
  int64_t seed = -1;
  auto testing = [](CLI::Option* o) { return o->group(kTestingOptions); };
  testing(app.add_flag("--headless", opts.headless,
                       "No window: a virtual clock steps 1/60 s a frame, as fast as it can"));
  testing(app.add_option("--frame", frame, "The frame size in pixels (default 768x1024)"))
      ->option_text("WxH");
  testing(app.add_option("--script", opts.scriptFile, "Play the input events in FILE"))
      ->option_text("FILE")
      ->check(notEmpty("a file name"))
      ->check(CLI::ExistingFile);
  testing(app.add_option("--record", opts.recordFile, "Write this run's input events to FILE"))
      ->option_text("FILE")
      ->check(notEmpty("a file name"));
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
  // The help lists options within a group in the order they were added, so the application's own
  // come before --store, --help and --version.
  if (extra) extra(app);
  app.add_option("--store", opts.storeFile, "The file the game saves in (its key-value store)")
      ->option_text("FILE")
      ->check(notEmpty("a file name"));
  app.set_help_flag("-h,--help", "Show this help and exit");
  app.set_version_flag("--version", appName + " 0.1", "Show the version and exit");
  std::vector<std::string> args = withEmptyValuesSplit(argc, argv);
  try {
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    // CLI11 reports --help and --version as exceptions too, with exit code 0; app.exit prints
    // their text. Real errors take the short form and exit code 2.
    if (e.get_exit_code() == 0) return app.exit(e);
    return usageError(appName, shortened(e.what(), args));
  }
  int w = 0, h = 0;
  // Runs on the default text as well when --frame is not given. opts gets the size only after both
  // sides have passed.
  if (!parseSize(frame, &w, &h)) {
    return usageError(appName, "--frame: " + quoteValue(frame) + " is not a size like 768x1024");
  }
  opts.frameWidth = w;
  opts.frameHeight = h;
  for (const auto& s : shots) {
    // The first colon divides the value, so "2.5:a:b.png" means time 2.5 and file "a:b.png".
    auto colon = s.find(':');
    double t = -1;
    // The missing colon is tested first because substr and the last test rely on its position.
    // "2:" is refused by that last test: colon 1, size 2, no file name.
    if (colon == std::string::npos || !finiteNumber(s.substr(0, colon), &t) || t < 0 ||
        colon + 1 >= s.size()) {
      return usageError(appName, "--screenshot: " + quoteValue(s) + " is not S:FILE");
    }
    std::string file = s.substr(colon + 1);
    // Asked before the run starts, not when the picture is due. The text returned completes the
    // sentence after "is".
    if (std::string refused = engine::outputRefusal(file); !refused.empty())
      return usageError(appName, "--screenshot: " + quoteValue(file) + " is " + refused);
    opts.screenshots.emplace_back(t, file);
  }
  // 0 counts as given: the run then ends with its first frame.
  if (until >= 0) opts.until = until;
  if (seed >= 0) opts.seed = static_cast<uint32_t>(seed);
  if (!opts.scriptFile.empty()) {
    std::string err;
    // ExistingFile has only shown that the file is there; its contents can still fail to load,
    // which also ends with exit code 2.
    auto sc = loadScript(opts.scriptFile, &err);
    if (!sc) {
      std::cerr << "script: " << err << "\n";
      return 2;
    }
    opts.script = std::move(*sc);
  }
  // 0 is taken by --help and --version, so going on needs a value that is no exit code.
  return -1;
}

}  // namespace runtime
