// Packs of links for the runs of the game binary, and what the runs are read for.
#include "game_run.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include <zlib.h>

namespace fs = std::filesystem;

namespace badinput {

// Builds the pack from links to the real assets, so a case costs only the files it changes. Names
// are matched against what the source folder holds, so a replacement under a name not found there
// is never written. `dir` must not hold a pack yet, as create_symlink throws on an existing path.
std::string makePack(const std::string& dir,
                     const std::map<std::string, std::optional<std::string>>& replaced,
                     const std::map<std::string, uint64_t>& sparse) {
  fs::path pack = fs::path(dir) / "pretend-surgery";
  fs::create_directories(pack / "DATA");
  fs::path source = PS_SOURCE_DIR "/assets";
  auto place = [&](const fs::path& from, const fs::path& to, const std::string& name) {
    // Sparse files win over replacements. After that, no entry means a link, text means a file
    // with that text, and nullopt means that nothing is placed.
    if (auto big = sparse.find(name); big != sparse.end()) {
      sparseFile(to.string(), big->second);
      return;
    }
    auto it = replaced.find(name);
    if (it == replaced.end())
      fs::create_symlink(from, to);
    else if (it->second)
      testing_support::writeFile(to.string(), *it->second);
  };
  place(source / "manifest.tsv", pack / "manifest.tsv", "manifest.tsv");
  for (const auto& e : fs::directory_iterator(source / "DATA")) {
    std::string name = e.path().filename().string();
    place(e.path(), pack / "DATA" / name, name);
  }
  return pack.string();
}

namespace {
// Joins the parts into one shell command without quoting, so paths must hold no spaces. A store
// and settings file in `dir` are added unless args names its own, which keeps runs off the user's
// files.
std::string gameCommand(const std::string& dir, const std::string& pack, const std::string& args,
                        const std::string& env) {
  auto given = [&](const char* option) { return args.find(option) != std::string::npos; };
  std::string store = given("--store") ? std::string() : " --store " + dir + "/store.json";
  std::string settings =
      given("--settings") ? std::string() : " --settings " + dir + "/settings.json";
  // The pack is found through XDG_DATA_DIRS before the built-in one; --data mounts it.
  std::string pathEnv =
      pack.empty() ? std::string() : "XDG_DATA_DIRS=" + fs::path(pack).parent_path().string() + " ";
  // For /tmp/x/pretend-surgery this passes the folder itself, while XDG_DATA_DIRS gets its parent,
  // /tmp/x.
  std::string data = pack.empty() ? std::string() : " --data " + pack;
  return "env " + env + pathEnv + PS_GAME_BIN + settings + store + data + " " + args;
}
}  // namespace

// The prefix stands before `env`, so limits set there are inherited by the game.
testing_support::CommandResult runGame(const std::string& dir, const std::string& pack,
                                       const std::string& args, const std::string& prefix) {
  return testing_support::runCommand(prefix + " " +
                                     gameCommand(dir, pack, "--headless " + args, ""));
}

// Needs a display, as --headless is not given. The dummy driver lets SDL run without a sound
// device, and the space after it parts it from the next variable.
testing_support::CommandResult runWindowGame(const std::string& dir, const std::string& pack,
                                             const std::string& args) {
  return testing_support::runCommand(gameCommand(dir, pack, args, "SDL_AUDIODRIVER=dummy "));
}

namespace {
// The byte order of PNG: 8192 (0x2000) becomes 00 00 20 00.
void bigEndian(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
}
// The length counts the data alone, while the checksum covers the type and the data but not the
// length.
void chunk(std::string& out, const char* type, const std::string& data) {
  bigEndian(out, static_cast<uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  bigEndian(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                             static_cast<uInt>(body.size()))));
}
// The byte order of WAV: 8000 (0x1F40) in four bytes becomes 40 1F 00 00. `bytes` may be at most
// 4, the width of v.
void littleEndian(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
}  // namespace

std::string transparentPng(int w, int h) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string ihdr;
  bigEndian(ihdr, static_cast<uint32_t>(w));
  bigEndian(ihdr, static_cast<uint32_t>(h));
  ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
  chunk(png, "IHDR", ihdr);
  // One row serves for the whole picture, so at 8192 a side about 32 KB is held and not the 256 MB
  // of pixels.
  std::string row(static_cast<size_t>(w) * 4 + 1, '\0');  // filter 0, then transparent pixels
  // The zeroed allocator fields make zlib use its own allocation functions.
  z_stream zs{};
  deflateInit(&zs, 1);
  std::string packed;
  std::string out(1 << 16, '\0');
  // One pass more than there are rows: the last, with y == h, has no input and finishes the
  // stream.
  for (int y = 0; y <= h; ++y) {
    zs.next_in = reinterpret_cast<Bytef*>(row.data());
    zs.avail_in = y < h ? static_cast<uInt>(row.size()) : 0;
    int flush = y < h ? Z_NO_FLUSH : Z_FINISH;
    // A full output buffer means more may be waiting, so deflate is called again until it leaves
    // room. The input is set outside this loop so that a repeat goes on where the last call
    // stopped.
    do {
      zs.next_out = reinterpret_cast<Bytef*>(out.data());
      zs.avail_out = static_cast<uInt>(out.size());
      deflate(&zs, flush);
      packed.append(out.data(), out.size() - zs.avail_out);
    } while (zs.avail_out == 0);
  }
  deflateEnd(&zs);
  chunk(png, "IDAT", packed);
  chunk(png, "IEND", "");
  return png;
}

// One byte a sample, so the sample count is also the data size: 0.5 seconds gives 4000 samples and
// a file of 4044 bytes.
std::string silentWav(double seconds) {
  auto samples = static_cast<uint32_t>(seconds * 8000);
  std::string wav = "RIFF";
  // The size of all that follows this field: 36 bytes of header and the samples.
  littleEndian(wav, 36 + samples, 4);
  wav += "WAVEfmt ";
  littleEndian(wav, 16, 4);
  littleEndian(wav, 1, 2);     // PCM
  littleEndian(wav, 1, 2);     // mono
  littleEndian(wav, 8000, 4);  // samples a second
  littleEndian(wav, 8000, 4);  // bytes a second
  littleEndian(wav, 1, 2);
  littleEndian(wav, 8, 2);
  wav += "data";
  littleEndian(wav, samples, 4);
  // 8-bit WAV samples are unsigned, so silence is the midpoint 0x80 and not 0.
  wav += std::string(samples, '\x80');
  return wav;
}

void sparseFile(const std::string& path, uint64_t bytes) {
  std::error_code ec;
  // Without this, a link at `path` would be followed and the file behind it emptied.
  fs::remove(path, ec);
  testing_support::writeFile(path, "");
  // Growing a file adds zeros that take no disk space where the file system allows holes. An error
  // is dropped and leaves the file empty.
  fs::resize_file(path, bytes, ec);
}

std::string playthroughScript(const std::string& name) {
  return PS_SOURCE_DIR "/tests/playthrough/" + name + ".txt";
}

// rfind with position 0 tests for a prefix, so the store itself does not match. Sorted because a
// folder is listed in no fixed order.
std::vector<std::string> brokenCopies(const std::string& dir, const std::string& name) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind(name + ".broken-", 0) == 0)
      out.push_back(e.path().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Keeps what follows "scene: " (seven characters) to the end of the line, in log order and with
// repeats.
std::vector<std::string> scenes(const std::string& log) {
  std::vector<std::string> out;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);)
    if (auto at = line.find("scene: "); at != std::string::npos) out.push_back(line.substr(at + 7));
  return out;
}

}  // namespace badinput
