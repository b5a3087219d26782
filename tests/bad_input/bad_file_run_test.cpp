// What a file, a store or an option can hold cannot stop the game: each case is the game
// binary started on it, with the one line it must say and how the run must end (exit code 2
// for an option, else the level screen reached, or the leg operation played to its end where
// the case is about particle bursts).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <functional>
#include <regex>

#include "game_run.h"

namespace badinput {
namespace {

namespace fs = std::filesystem;

enum class End { ExitTwo, LevelScreen, LegOperationDone };

struct Case {
  const char* name;
  // Makes what the case needs in dir and gives the extra command line ("" for none).
  std::function<std::string(const std::string& dir,
                            std::map<std::string, std::optional<std::string>>& pack)>
      setup;
  const char* line;  // part of the one line expected
  End end;
};

// Through the menus to the level screen.
constexpr const char* kToTheLevels = "5.50 down 133 558\n5.55 up 133 558\n";

std::string script(const std::string& dir, const std::string& text) {
  testing_support::writeFile(dir + "/s.txt", text);
  return dir + "/s.txt";
}

std::string storeWith(const std::string& dir, const std::string& json) {
  testing_support::writeFile(dir + "/store.json", json);
  return "--store " + dir + "/store.json";
}

// A copy of a particle definition with some of its numbers replaced.
std::string particleWith(const std::string& file, const std::map<std::string, std::string>& values,
                         const std::string& extra = "") {
  std::string text = testing_support::readFile(PS_SOURCE_DIR "/assets/DATA/" + file);
  for (const auto& [key, value] : values) {
    std::regex number("(<key>" + key + "</key>\\s*<real>)[^<]*(</real>)");
    if (std::regex_search(text, number))
      text = std::regex_replace(text, number, "$01" + value + "$02");
    else
      text.replace(text.find("<dict>") + 6, 0, "<key>" + key + "</key><real>" + value + "</real>");
  }
  if (!extra.empty()) text.replace(text.find("<dict>") + 6, 0, extra);
  return text;
}

std::string base64(const std::string& bytes) {
  static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  unsigned acc = 0;
  int bits = 0;
  for (unsigned char c : bytes) {
    acc = (acc << 8) | c;
    bits += 8;
    while (bits >= 6) out += digits[(acc >> (bits -= 6)) & 63];
  }
  if (bits) out += digits[(acc << (6 - bits)) & 63];
  while (out.size() % 4) out += '=';
  return out;
}

// zlib data that inflates to more than the largest texture a definition may embed.
std::string inflatesPastTheCap() {
  std::string zeros((64u << 20) + 1024, '\0');
  uLongf size = compressBound(zeros.size());
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
            reinterpret_cast<const Bytef*>(zeros.data()), zeros.size(), 9);
  packed.resize(size);
  return packed;
}

using Pack = std::map<std::string, std::optional<std::string>>;

const Case kCases[] = {
    // Options.
    {"until_nan", [](auto&, Pack&) { return std::string("--until nan"); }, "--until", End::ExitTwo},
    {"mount_delay_nan", [](auto&, Pack&) { return std::string("--mount-delay nan"); },
     "--mount-delay", End::ExitTwo},
    {"screenshot_nan", [](auto& d, Pack&) { return "--screenshot nan:" + d + "/a.png"; },
     "--screenshot", End::ExitTwo},
    {"screenshot_inf", [](auto& d, Pack&) { return "--screenshot inf:" + d + "/a.png"; },
     "--screenshot", End::ExitTwo},
    {"script_fifo",
     [](auto& d, Pack&) {
       mkfifo((d + "/fifo.txt").c_str(), 0644);
       return "--script " + d + "/fifo.txt";
     },
     "fifo.txt: is not a regular file", End::ExitTwo},
    {"script_device", [](auto&, Pack&) { return std::string("--script /dev/zero"); },
     "/dev/zero: is not a regular file", End::ExitTwo},
    {"script_too_long",
     [](auto& d, Pack&) { return "--script " + script(d, std::string(65u << 20, '\n')); },
     "longer than 64 MB", End::ExitTwo},
    {"script_nan_time", [](auto& d, Pack&) { return "--script " + script(d, "nan down 1 1\n"); },
     "s.txt:1:", End::ExitTwo},
    {"script_huge_coordinate",
     [](auto& d, Pack&) { return "--script " + script(d, "1 down 1e39 1\n"); },
     "s.txt:1:", End::ExitTwo},
    // The store.
    {"store_folder",
     [](auto& d, Pack&) {
       fs::create_directory(d + "/store.json");
       return "--store " + d + "/store.json";
     },
     "is not a regular file; the store is not read or written", End::LevelScreen},
    {"store_fifo",
     [](auto& d, Pack&) {
       mkfifo((d + "/store.json").c_str(), 0644);
       return "--store " + d + "/store.json";
     },
     "is not a regular file; the store is not read or written", End::LevelScreen},
    {"store_too_large",
     [](auto& d, Pack&) {
       return storeWith(d, "{\"a\": \"" + std::string(17u << 20, 'x') + "\"}");
     },
     "(larger than 16 MB, more than the store may be); moved aside", End::LevelScreen},
    {"store_not_utf8", [](auto& d, Pack&) { return storeWith(d, "{\"1000\": \"\xff\"}"); },
     "(not valid JSON); moved aside", End::LevelScreen},
    {"store_reset_bound_101000",
     [](auto& d, Pack&) { return storeWith(d, "{\"SpineResetData\": 101000}"); },
     "launch: \"SpineResetData\" is 101000; only the keys 1000 to 10999 are reset",
     End::LevelScreen},
    {"store_reset_bound_largest_int",
     [](auto& d, Pack&) { return storeWith(d, "{\"SpineResetData\": 2147483647}"); },
     "only the keys 1000 to 10999 are reset", End::LevelScreen},
    {"store_language_1e300",
     [](auto& d, Pack&) {
       return storeWith(d, "{\"IsLocalAppLanguage\": true, \"MyMultiLanguageID\": 1e300}");
     },
     "host: call_multilang(2147483647)", End::LevelScreen},
    // Particle definitions, which burst as the leg operation's tools are done.
    {"particles_count_and_rate",
     [](auto&, Pack& p) {
       p["ToolCompleteParticle.plist"] = particleWith(
           "ToolCompleteParticle.plist", {{"maxParticles", "1e9"}, {"emissionRate", "1e9"}});
       return std::string();
     },
     "maxParticles 1e+09, emissionRate 1e+09 out of range", End::LegOperationDone},
    {"particles_count_without_rate",
     [](auto&, Pack& p) {
       p["ToolCompleteParticle.plist"] =
           particleWith("ToolCompleteParticle.plist", {{"maxParticles", "1e20"}});
       return std::string();
     },
     "maxParticles 1e+20 out of range", End::LegOperationDone},
    {"particles_blend",
     [](auto&, Pack& p) {
       p["PhaseCompleteParticle.plist"] =
           particleWith("PhaseCompleteParticle.plist",
                        {{"blendFuncSource", "-8"}, {"blendFuncDestination", "inf"}});
       return std::string();
     },
     "blendFuncSource -8, blendFuncDestination inf out of range", End::LegOperationDone},
    {"particles_texture_past_the_cap",
     [](auto&, Pack& p) {
       p["particle_star.png"] = std::nullopt;
       p["ToolCompleteParticle.plist"] = particleWith(
           "ToolCompleteParticle.plist", {},
           "<key>textureImageData</key><string>" + base64(inflatesPastTheCap()) + "</string>");
       return std::string();
     },
     "particles show the placeholder", End::LegOperationDone},
};

class BadFileRun : public testing::TestWithParam<Case> {};

TEST_P(BadFileRun, SaysSoInOneLineAndGoesOn) {
  const Case& c = GetParam();
  std::string dir = testing_support::makeTempDir();
  Pack replaced;
  std::string args = c.setup(dir, replaced);
  std::string pack = replaced.empty() ? std::string() : makePack(dir, replaced);
  if (c.end == End::ExitTwo) {
    auto r = runGame(dir, pack, args);
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out;
    EXPECT_TRUE(scenes(r.out).empty()) << r.out;
  } else if (c.end == End::LevelScreen) {
    auto r = runGame(dir, pack, args + " --until 8 --script " + script(dir, kToTheLevels));
    EXPECT_EQ(r.code, 0) << r.out;
    std::regex one(std::regex_replace(c.line, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)"));
    EXPECT_EQ(std::distance(std::sregex_iterator(r.out.begin(), r.out.end(), one), {}), 1) << r.out;
    EXPECT_EQ(scenes(r.out),
              (std::vector<std::string>{"SplashScreen", "MainScreen", "LevelScreen"}));
  } else {
    auto r = runGame(dir, pack, args + " --until 60 --script " + playthroughScript("phase4"));
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out;
    EXPECT_EQ(scenes(r.out).back(), "LevelScreen");
    EXPECT_EQ(scenes(r.out).size(), 5u);
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

INSTANTIATE_TEST_SUITE_P(Findings, BadFileRun, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace
}  // namespace badinput
