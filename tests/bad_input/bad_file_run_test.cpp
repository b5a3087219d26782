// What a file, a store, an output or an option can hold cannot stop the game: each case is the
// game binary started on it, with the one line it must say and how the run must end (exit code
// 2 for an option, 5 for a recording that could not be written, else the level screen reached,
// the first operation shown, or the leg operation played to its end where the case is about
// particle bursts). Games sharing one store run two or three at once, one more killed while it
// writes. The cases that need a window run under the private X server of the window tests.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <nlohmann/json.hpp>
#include <regex>

#include "game_run.h"

namespace badinput {
namespace {

namespace fs = std::filesystem;

// ExitTwo has a branch of its own in the test. The other values are looked up in the `ends` table
// there, so a new one needs a row or ends.at() throws.
enum class End { ExitTwo, ExitFive, LevelScreen, FirstOperation, LegOperationDone };

// Files of the pack replaced (nullopt: left out), and files made huge but sparse.
struct Pack : std::map<std::string, std::optional<std::string>> {
  // Name to size in bytes. makePack looks here before it looks at the replacements, so a name in
  // both becomes a sparse file. empty() on a Pack speaks only for the base map, which is why the
  // test asks sparse as well.
  std::map<std::string, uint64_t> sparse;
};

// The rows of kCases fill this in by position, so a new field belongs at the end and needs a
// default.
struct Case {
  // Becomes the last part of the gtest test name, so it must be unique and hold only letters,
  // digits and underscores.
  const char* name;
  // Makes what the case needs in dir and gives the extra command line ("" for none).
  std::function<std::string(const std::string& dir, Pack& pack)> setup;
  // Searched for as plain text, not as a pattern. Outside the ExitTwo cases it must appear exactly
  // once in the output.
  const char* line;  // part of the one line expected
  End end;
  // Afterwards: what must hold of the files in dir.
  std::function<void(const std::string& dir)> check = {};
  // Pasted straight before the command, so it is either shell statements ending in a semicolon, as
  // kSmallFiles is, or a program that runs the rest, such as timeout.
  const char* prefix = "";  // before the game in the shell: limits of the run
  // Above 1 the test goes to sharedStoreRounds, which reads neither line nor end and ignores what
  // setup returned.
  int games = 1;            // at once on one store
  bool oneMoreKilled = false;
};

// Writes fail past a block or two (512 bytes to the shell here): a picture, a recording and the
// store do not fit.
constexpr const char* kSmallFiles = "trap '' XFSZ; ulimit -f 1;";

// Through the menus to the level screen.
constexpr const char* kToTheLevels = "5.50 down 133 558\n5.55 up 133 558\n";

// Always the same file name, so a second call in one case overwrites the first script. The test
// adds its menu script only when no other script is given.
std::string script(const std::string& dir, const std::string& text) {
  testing_support::writeFile(dir + "/s.txt", text);
  return dir + "/s.txt";
}

// store.json is also the name runGame gives by default and the one the brokenCopies checks look
// for.
std::string storeWith(const std::string& dir, const std::string& json) {
  testing_support::writeFile(dir + "/store.json", json);
  return "--store " + dir + "/store.json";
}

// A copy of a particle definition with some of its numbers replaced.
std::string particleWith(const std::string& file, const std::map<std::string, std::string>& values,
                         const std::string& extra = "") {
  std::string text = testing_support::readFile(PS_SOURCE_DIR "/assets/DATA/" + file);
  for (const auto& [key, value] : values) {
    // Group 1 is everything up to the number and group 2 the closing tag, so only the number
    // itself is exchanged.
    std::regex number("(<key>" + key + "</key>\\s*<real>)[^<]*(</real>)");
    // The two-digit $01 matters because the value follows at once: "$1" and "1e9" would join to
    // "$11e9" and be read as group 11. A key the file lacks is put in just behind the first
    // <dict>, whose six characters are the + 6.
    if (std::regex_search(text, number))
      text = std::regex_replace(text, number, "$01" + value + "$02");
    else
      text.replace(text.find("<dict>") + 6, 0, "<key>" + key + "</key><real>" + value + "</real>");
  }
  // Goes in ahead of the file's own keys, and is raw plist text: the caller writes both the key
  // and its value element.
  if (!extra.empty()) text.replace(text.find("<dict>") + 6, 0, extra);
  return text;
}

// Shifts bytes into acc and takes six bits off the top while there are six. One byte 0xFF gives 63
// ('/') and leaves two bits; these are shifted up by four to 48 ('w'), and padding makes it
// "/w==".
std::string base64(const std::string& bytes) {
  static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  unsigned acc = 0;
  int bits = 0;
  for (char byte : bytes) {
    // The cast keeps bytes from 0x80 up from being sign-extended over the bits already held. Old
    // bits run off the top of acc harmlessly, as the mask with 63 picks only the low ones wanted.
    acc = (acc << 8) | static_cast<unsigned char>(byte);
    bits += 8;
    while (bits >= 6) out += digits[(acc >> (bits -= 6)) & 63];
  }
  if (bits) out += digits[(acc << (6 - bits)) & 63];
  while (out.size() % 4) out += '=';
  return out;
}

// zlib data that inflates to more than the largest texture a definition may embed.
std::string inflatesPastTheCap() {
  // 1024 bytes more than 64 MB. Zeros deflate at about a thousand to one, so the definition that
  // embeds the result stays small while the inflated size does not.
  std::string zeros((64u << 20) + 1024, '\0');
  // The worst case for this input. compress2 needs it as the room available and then sets size to
  // the bytes really used, hence the resize afterwards.
  uLongf size = compressBound(zeros.size());
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
            reinterpret_cast<const Bytef*>(zeros.data()), zeros.size(), 9);
  packed.resize(size);
  return packed;
}

std::string manifestWith(const std::map<std::string, std::string>& sizes) {
  std::string text = testing_support::readFile(PS_SOURCE_DIR "/assets/manifest.tsv");
  for (const auto& [name, size] : sizes) {
    // The newline in front makes the whole name match and not the end of a longer one. It also
    // means that a row on the very first line would not be found.
    std::string row = "\n" + name + "\tpicture\t";
    size_t at = text.find(row);
    // A name without a picture row is passed over silently, so a misspelt one leaves the manifest
    // as it was.
    if (at == std::string::npos) continue;
    at += row.size();
    // Replaces just the size column, from behind the row's second tab up to the next tab.
    text.replace(at, text.find('\t', at) - at, size);
  }
  return text;
}

std::string fileIn(const std::string& dir, const std::string& name) {
  return testing_support::readFile(dir + "/" + name);
}

// The setup functions run only when their test does, so the big strings and pictures are not built
// for cases that are filtered out. Fixed file names are fine, as each test has its own temporary
// folder.
const Case kCases[] = {
    // Options.
    {"option_empty_value", [](auto&, Pack&) { return std::string("--store= --until=0"); },
     "--store: a file name is needed", End::ExitTwo,
     [](auto&) { EXPECT_FALSE(fs::exists("--until=0")); }},
    {"option_value_of_100_kb",
     [](auto&, Pack&) { return "--until=" + std::string(100u << 10, '7') + "x"; }, "\"...",
     End::ExitTwo},
    {"option_value_of_100_kb_cli11",
     [](auto&, Pack&) { return "--seed " + std::string(100u << 10, '9'); }, "--seed: Value \"",
     End::ExitTwo},
    {"until_nan", [](auto&, Pack&) { return std::string("--until nan"); }, "--until", End::ExitTwo},
    {"mount_delay_nan", [](auto&, Pack&) { return std::string("--mount-delay nan"); },
     "--mount-delay", End::ExitTwo},
    {"screenshot_nan", [](auto& d, Pack&) { return "--screenshot nan:" + d + "/a.png"; },
     "--screenshot", End::ExitTwo},
    {"screenshot_inf", [](auto& d, Pack&) { return "--screenshot inf:" + d + "/a.png"; },
     "--screenshot", End::ExitTwo},
    {"script_fifo",
     [](auto& d, Pack&) {
       // Nobody ever writes to this pipe, so a game that simply opened it for reading would hang
       // instead of exiting.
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
       // A folder can be opened for reading on Linux but not read as a file, so the refusal has to
       // come from its type.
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
       // One well-formed JSON object of just over 17 MB, so its size is the only thing to object
       // to.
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
       // 1e300 fits no integer type. The expected line shows it arriving as 2147483647, the
       // largest 32-bit int.
       return storeWith(d, "{\"IsLocalAppLanguage\": true, \"MyMultiLanguageID\": 1e300}");
     },
     "host: call_multilang(2147483647)", End::LevelScreen},
    {"store_nul_inside_a_string",
     [](auto& d, Pack&) {
       // The length is passed because a string made from the bare literal would end at the NUL. 35
       // bytes come before it, which is the offset the expected line names.
       return storeWith(d, std::string("{\"SpineResetData\": 1000, \"1000\": \"a\0b\", "
                                       "\"hostKey\": 1}",
                                       44));
     },
     "(a NUL byte at byte 35); moved aside", End::LevelScreen,
     [](const std::string& d) {
       auto copies = brokenCopies(d, "store.json");
       // ASSERT, not EXPECT, because the next line reads copies[0].
       ASSERT_EQ(copies.size(), 1u);
       // The full 44 bytes show that the file was moved aside whole and not cut at the NUL.
       EXPECT_EQ(testing_support::readFile(copies[0]).size(), 44u);
     }},
    {"store_trailing_bytes",
     [](auto& d, Pack&) { return storeWith(d, "{\"hostKey\": 1} {\"more\": 2}"); },
     "(not valid JSON); moved aside", End::LevelScreen},
    {"store_two_games_at_once",
     [](auto&, Pack&) { return std::string(); },
     "",
     End::LevelScreen,
     {},
     "",
     2},
    {"store_three_games_at_once",
     [](auto&, Pack&) { return std::string(); },
     "",
     End::LevelScreen,
     {},
     "",
     3},
    {"store_two_games_and_one_killed_while_it_writes",
     [](auto&, Pack&) { return std::string(); },
     "",
     End::LevelScreen,
     {},
     "",
     2,
     true},
    // The desktop settings, as a headless run reads them.
    {"settings_nul",
     [](auto& d, Pack&) {
       // {"kiosk": true} is 15 bytes, so the NUL is at offset 15, and with the 16 bytes of the
       // second object the text is 32 long. A reader that stopped at the NUL would find a complete
       // object and report nothing.
       testing_support::writeFile(d + "/settings.json",
                                  std::string("{\"kiosk\": true}\0{\"kiosk\": false}", 32));
       return std::string();
     },
     "is unreadable (a NUL byte at byte 15)", End::LevelScreen},
    {"settings_nested_100000_deep",
     [](auto& d, Pack&) {
       // Well-formed JSON, but a parser that calls itself for each bracket could run out of stack
       // at this depth.
       testing_support::writeFile(d + "/settings.json", "{\"x\": " + std::string(100000, '[') +
                                                            std::string(100000, ']') + "}");
       return std::string();
     },
     "(nested deeper than 64 levels)", End::LevelScreen},
    // Outputs.
    {"screenshot_to_a_device",
     [](auto&, Pack&) { return std::string("--screenshot 0.5:/dev/full"); },
     "--screenshot: \"/dev/full\" is not a regular file", End::ExitTwo,
     [](auto&) {
       // /dev/full must still be a character device afterwards. Writing a temporary file and
       // renaming it over the target would have replaced the device with a plain file.
       struct stat st;
       ASSERT_EQ(stat("/dev/full", &st), 0);
       EXPECT_TRUE(S_ISCHR(st.st_mode));
     }},
    {"screenshot_to_a_fifo",
     [](auto& d, Pack&) {
       mkfifo((d + "/shot.png").c_str(), 0644);
       return "--screenshot 0.5:" + d + "/shot.png";
     },
     "is not a regular file", End::ExitTwo},
    {"screenshot_that_cannot_be_written",
     [](auto& d, Pack&) {
       // An earlier picture is put there first, so that the check can tell a failed write that
       // left it alone from one that truncated it.
       testing_support::writeFile(d + "/shot.png", "the picture of an earlier run");
       // Second 7 lies before the --until 8 of the LevelScreen end, so the picture falls due while
       // the game still runs.
       return "--screenshot 7:" + d + "/shot.png";
     },
     "not written: cannot write: File too large", End::LevelScreen,
     [](const std::string& d) {
       EXPECT_EQ(fileIn(d, "shot.png"), "the picture of an earlier run");
       for (const auto& e : fs::directory_iterator(d))  // no temporary file left
         EXPECT_EQ(e.path().string().find(".tmp-"), std::string::npos) << e.path();
     },
     kSmallFiles},
    {"storyboard_picture_a_fifo",
     [](auto& d, Pack&) {
       fs::create_directory(d + "/board");
       // Only the first picture of the board is blocked. The folder itself is good, so the run
       // goes on where storyboard_a_fifo is refused at the start.
       mkfifo((d + "/board/000-start.png").c_str(), 0644);
       return "--storyboard " + d + "/board";
     },
     "000-start.png not written: not a regular file", End::LevelScreen},
    {"storyboard_a_fifo",
     [](auto& d, Pack&) {
       mkfifo((d + "/board").c_str(), 0644);
       return "--storyboard " + d + "/board";
     },
     "/board\" is not a folder", End::ExitTwo},
    {"record_to_a_fifo",
     [](auto& d, Pack&) {
       mkfifo((d + "/rec.txt").c_str(), 0644);
       return "--record " + d + "/rec.txt";
     },
     "cannot be written (not a regular file)", End::ExitTwo},
    {"record_to_a_device", [](auto&, Pack&) { return std::string("--record /dev/full"); },
     "--record: /dev/full cannot be written (not a regular file)", End::ExitTwo},
    {"record_that_cannot_be_written",
     [](auto& d, Pack&) {
       testing_support::writeFile(d + "/rec.txt", "an earlier recording");
       // Brings its own script, so the test adds no menu script, only the --until 20 of ExitFive.
       return "--record " + d + "/rec.txt --script " + playthroughScript("phase1");
     },
     "not written (cannot write: File too large); the recording is lost", End::ExitFive,
     [](const std::string& d) { EXPECT_EQ(fileIn(d, "rec.txt"), "an earlier recording"); },
     kSmallFiles},
    // The pack.
    {"effect_of_14_mb",
     [](auto&, Pack& p) {
       // The file has the size but no data on disk, which keeps a case with a huge file quick to
       // set up.
       p.sparse["PARTICLE 1.mp3"] = 14u << 20;
       return std::string();
     },
     "audio: \"PARTICLE 1.mp3\": larger than 1 MB, more than a sound effect may be; it stays "
     "silent",
     End::LevelScreen},
    {"picture_of_4_gb",
     [](auto&, Pack& p) {
       // The 64-bit type is needed: 4u << 30 is 2 to the 32nd and would wrap to 0 in 32 bits.
       p.sparse["Ph1_bg.png"] = uint64_t{4} << 30;
       return std::string();
     },
     "image: \"Ph1_bg.png\": larger than 32 MB, more than a picture may be", End::FirstOperation},
    {"level_button_8192_a_side",
     [](auto&, Pack& p) {
       // A valid picture, small on disk, that would take 256 MB as decoded RGBA pixels (8192 x
       // 8192 x 4).
       p["Level.png"] = transparentPng(8192, 8192);
       return std::string();
     },
     "image: \"Level.png\": 8192 x 8192, not the 160 x 160 the pack's manifest lists",
     End::LegOperationDone},
    {"manifest_size_no_picture_may_have",
     [](auto&, Pack& p) {
       // Here the manifest itself lists the impossible size, unlike the case above, where the
       // picture disagrees with a manifest left as it is.
       p["manifest.tsv"] = manifestWith({{"MS_bg.png", "8192x8192"}});
       p["MS_bg.png"] = "";
       return std::string();
     },
     "manifest: \"MS_bg.png\" is listed at 8192x8192", End::LevelScreen},
    {"particles_definition_of_200_mb",
     [](auto&, Pack& p) {
       p.sparse["ToolCompleteParticle.plist"] = 200u << 20;
       return std::string();
     },
     "particle: \"ToolCompleteParticle.plist\": larger than 4 MB, more than a particle "
     "definition may be; the system is empty",
     End::LegOperationDone},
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
       // Only the count is replaced, so the expected line names maxParticles alone and the file's
       // own rate must pass.
       p["ToolCompleteParticle.plist"] =
           particleWith("ToolCompleteParticle.plist", {{"maxParticles", "1e20"}});
       return std::string();
     },
     "maxParticles 1e+20 out of range", End::LegOperationDone},
    {"particles_blend",
     [](auto&, Pack& p) {
       // One value is negative and the other infinite; both must be named in the same line.
       p["PhaseCompleteParticle.plist"] =
           particleWith("PhaseCompleteParticle.plist",
                        {{"blendFuncSource", "-8"}, {"blendFuncDestination", "inf"}});
       return std::string();
     },
     "blendFuncSource -8, blendFuncDestination inf out of range", End::LegOperationDone},
    {"particles_texture_past_the_cap",
     [](auto&, Pack& p) {
       // The star picture is left out of the pack, and the definition carries an embedded texture
       // in its place.
       p["particle_star.png"] = std::nullopt;
       p["ToolCompleteParticle.plist"] = particleWith(
           "ToolCompleteParticle.plist", {},
           "<key>textureImageData</key><string>" + base64(inflatesPastTheCap()) + "</string>");
       return std::string();
     },
     "textureImageData: not a PNG file; particles show the placeholder", End::LegOperationDone},
};

// How often `needle` appears in text.
long count(const std::string& text, const std::string& needle) {
  // Steps on by one character, not by the needle's length, so overlapping matches count too: "aa"
  // is found twice in "aaa".
  long n = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

// Games at once on one store that holds a host's key: every game reaches the level screen
// without a word about the store, and the store holds the key still. PS_GAME_ROUNDS sets the
// rounds (bench/store_sharing runs a thousand).
void sharedStoreRounds(const Case& c, const std::string& dir) {
  const char* env = std::getenv("PS_GAME_ROUNDS");
  // atoi gives 0 for text that is not a number, and max turns that or a negative value into one
  // round.
  const int rounds = env ? std::max(1, std::atoi(env)) : 2;
  const std::string store = dir + "/store.json";
  const std::string levels = script(dir, kToTheLevels);
  int killed = 0;
  // Stops at the first failed round, so that the store and its copies stay as that round left them
  // for the final checks.
  for (int round = 0; round < rounds && !testing::Test::HasFailure(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Copies moved aside earlier would fail the check at the end of the round.
    for (const std::string& f : brokenCopies(dir, "store.json")) fs::remove(f);
    // SpineResetData is left out on purpose: finding it at 1000 afterwards proves that a game did
    // write the store.
    testing_support::writeFile(store, R"({"hostKey": "kept", "isAdColonyAdAvailable": true})");
    // The threads use dir, store and levels by reference. All outlive them, and a future from
    // std::async waits for its thread when destroyed, even on an early return.
    std::vector<std::future<testing_support::CommandResult>> games;
    for (int g = 0; g < c.games; ++g)
      games.push_back(std::async(std::launch::async, [&] {
        return runGame(dir, "", "--store " + store + " --until 8 --script " + levels);
      }));
    if (c.oneMoreKilled) {
      // From before its first flush to after its last: a game writes its store in its first
      // few milliseconds.
      std::string after = std::to_string(0.002 * (1 + round % 25));
      // Runs in this thread while the others are under way. The delay grows by 2 ms a round, from
      // 0.002 s in round 0 to 0.050 s in round 24, then starts over, so the kill lands at
      // different points of a write.
      auto r = runGame(dir, "", "--store " + store + " --until 8", "timeout -s KILL " + after);
      // 137 is 128 + 9, the exit code after SIGKILL. It is only counted, since a game may also end
      // before its time is up.
      killed += r.code == 137;
    }
    for (auto& g : games) {
      auto r = g.get();
      EXPECT_EQ(r.code, 0) << r.out;
      // No line about the store at all: a game that met a half-written file would have complained
      // here.
      EXPECT_EQ(count(r.out, "store:"), 0) << r.out;
      EXPECT_EQ(scenes(r.out),
                (std::vector<std::string>{"SplashScreen", "MainScreen", "LevelScreen"}));
    }
    std::string text = testing_support::readFile(store);
    // With exceptions off, broken text gives a discarded value, which is not an object, so the
    // ASSERT below reports it along with the text.
    auto j = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(j.is_object()) << text;
    EXPECT_EQ(j.value("hostKey", ""), "kept") << text;
    EXPECT_EQ(j.value("SpineResetData", 0), 1000) << text;
    EXPECT_TRUE(brokenCopies(dir, "store.json").empty());
  }
  if (c.oneMoreKilled) std::printf("killed while it ran in %d of %d rounds\n", killed, rounds);
}

class BadFileRun : public testing::TestWithParam<Case> {};

TEST_P(BadFileRun, SaysSoInOneLineAndGoesOn) {
  const Case& c = GetParam();
  std::string dir = testing_support::makeTempDir();
  Pack replaced;
  // Must come before makePack, because setup fills `replaced` as well as returning the arguments.
  std::string args = c.setup(dir, replaced);
  // An empty path means no pack of our own: runGame then passes neither --data nor XDG_DATA_DIRS.
  std::string pack = replaced.empty() && replaced.sparse.empty()
                         ? std::string()
                         : makePack(dir, replaced, replaced.sparse);
  if (c.games > 1) {
    sharedStoreRounds(c, dir);
  } else if (c.end == End::ExitTwo) {
    auto r = runGame(dir, pack, args, c.prefix);
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out;
    // Keeps the complaint short even where the bad value is 100 KB long, so it has to be cut when
    // quoted.
    EXPECT_LT(r.out.size(), 1000u) << r.out;
    // An option must be refused before the first scene is shown.
    EXPECT_TRUE(scenes(r.out).empty()) << r.out;
  } else {
    // For each end, the options that take the game there and the exact list of scenes it must log.
    // LevelScreen stands twice for the leg operation, because the game returns there when it is
    // done.
    static const std::map<End, std::pair<std::string, std::vector<std::string>>> ends = {
        {End::ExitFive, {"--until 20", {"SplashScreen", "MainScreen", "LevelScreen", "Phase1"}}},
        {End::LevelScreen, {"--until 8", {"SplashScreen", "MainScreen", "LevelScreen"}}},
        {End::FirstOperation,
         {"--until 12 --script " + playthroughScript("phase1"),
          {"SplashScreen", "MainScreen", "LevelScreen", "Phase1"}}},
        {End::LegOperationDone,
         {"--until 60 --script " + playthroughScript("phase4"),
          {"SplashScreen", "MainScreen", "LevelScreen", "Phase4", "LevelScreen"}}},
    };
    const auto& [until, seen] = ends.at(c.end);
    bool scripted =
        args.find("--script") != std::string::npos || until.find("--script") != std::string::npos;
    // Either the case or its end may bring a script; only when neither does is the walk through
    // the menus added.
    std::string more = scripted ? until : until + " --script " + script(dir, kToTheLevels);
    auto r = runGame(dir, pack, args + " " + more, c.prefix);
    EXPECT_EQ(r.code, c.end == End::ExitFive ? 5 : 0) << r.out;
    // One line, however often the file is asked for.
    EXPECT_EQ(count(r.out, c.line), 1) << r.out;
    EXPECT_EQ(scenes(r.out), seen) << r.out;
  }
  if (c.check) c.check(dir);
  // The error code overload keeps a failed clean-up from throwing and so failing the test.
  std::error_code ec;
  fs::remove_all(dir, ec);
}

INSTANTIATE_TEST_SUITE_P(Findings, BadFileRun, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace
}  // namespace badinput
