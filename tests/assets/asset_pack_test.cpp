// asset_pack_test: the asset pack in assets/DATA, as the game and its maintainers rely on it.
//
// Owns: the checks that every picture, sound and particle file the game's sources name is in
// the pack under exactly that name, that each one loads with the library the game loads it
// with (libpng, SDL2_mixer, pugixml), that sounds have sensible lengths, that the labels' font
// is there, and that the pack stays small. Needs: REPO_ROOT (the repository root, from the build).

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <png.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = REPO_ROOT;
const fs::path kData = kRoot / "assets" / "DATA";

// Numbered names the game forms with a printf pattern, and the numbers it uses them with.
// A row only counts when its pattern appears in the sources, so the table may run ahead of
// the code; a pattern in the code that is missing here fails the test until it is added.
struct NamePattern {
  const char* pattern;
  int first;
  int last;
};
const NamePattern kPatterns[] = {
    {"Ph1_Tool_%d.png", 0, 20},                 // first and second operation's panel icons
    {"Ph3_Tool_%d.png", 1, 12},                 // third operation's panel icons
    {"Ph4_Tool_%d.png", 1, 8},                  // fourth operation's panel icons
    {"Ph2_Tool_%d.png", 1, 6},                  // second operation's own icons
    {"Phase1_HeartOpenPartUpper%d.png", 1, 5},  // chest opening frames
    {"Phase1_HeartOpenPartRed%d.png", 1, 5},
    {"Thermometer_%d.png", 1, 4},  // thermometer read-out frames
    {"Tool1Line%d.png", 1, 3},
    {"Ph4_Tool_4_Injury%d.png", 1, 3},  // the leg's cut, opening and closing
    {"Ph4_Tool_8_Pata%d.png", 1, 4},    // bandage rounds
    {"Ph4_BoneDirt_%d.png", 1, 4},
};

// Background music: at least this long, so the loop is not heard going round too often.
// Every other sound is an effect or a spoken clip and stays short.
const std::set<std::string> kMusic = {"Untitled Project-2.mp3"};
constexpr double kMinMusicSeconds = 30.0;
constexpr double kMaxEffectSeconds = 4.0;

constexpr std::uintmax_t kMaxPackBytes = 15u * 1024u * 1024u;
constexpr std::uint32_t kMaxPictureSide = 8192;

bool hasExtension(const std::string& name, std::initializer_list<const char*> exts) {
  return std::any_of(exts.begin(), exts.end(), [&](const char* e) {
    const std::string ext = e;
    return name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0;
  });
}

std::vector<fs::path> packFiles(std::initializer_list<const char*> exts) {
  std::vector<fs::path> out;
  if (!fs::is_directory(kData)) return out;
  for (const auto& e : fs::directory_iterator(kData))
    if (e.is_regular_file() && hasExtension(e.path().filename().string(), exts))
      out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Every string literal naming an asset in the game's sources, with where it was first seen.
std::map<std::string, std::string> namesInSources() {
  static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
  std::map<std::string, std::string> found;
  for (const char* dir : {"Classes", "desktop"}) {
    const fs::path base = kRoot / dir;
    if (!fs::is_directory(base)) continue;
    for (const auto& e : fs::recursive_directory_iterator(base)) {
      const std::string file = e.path().string();
      if (!e.is_regular_file() || !hasExtension(file, {".cpp", ".h"})) continue;
      const std::string text = readText(e.path());
      for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
        const std::string name = (*it)[1];
        // Assets are named by bare file names; a literal with a folder in it is a path the
        // game writes (screenshots), not a picture it loads.
        if (name.find('/') != std::string::npos) continue;
        if (hasExtension(name, {".png", ".mp3", ".plist"}))
          found.emplace(name, fs::relative(e.path(), kRoot).string());
      }
    }
  }
  return found;
}

std::string format(const char* pattern, int n) {
  char buf[256];
  std::snprintf(buf, sizeof buf, pattern, n);
  return buf;
}

// ------------------------------------------------------------------------------------------

TEST(AssetPack, EveryNameInTheSourcesIsInThePack) {
  for (const auto& [name, where] : namesInSources()) {
    if (name.find('%') == std::string::npos) {
      EXPECT_TRUE(fs::is_regular_file(kData / name))
          << where << " names \"" << name << "\", which assets/DATA lacks";
      continue;
    }
    const auto row = std::find_if(std::begin(kPatterns), std::end(kPatterns),
                                  [&n = name](const NamePattern& p) { return n == p.pattern; });
    if (row == std::end(kPatterns)) {
      ADD_FAILURE() << where << " forms names from \"" << name
                    << "\": add it and its numbers to kPatterns";
      continue;
    }
    for (int n = row->first; n <= row->last; ++n)
      EXPECT_TRUE(fs::is_regular_file(kData / format(row->pattern, n)))
          << where << " forms \"" << format(row->pattern, n) << "\", which assets/DATA lacks";
  }
}

TEST(AssetPack, EveryPictureDecodesAtAUsableSize) {
  const auto pictures = packFiles({".png"});
  EXPECT_FALSE(pictures.empty()) << "no pictures in " << kData;
  for (const auto& path : pictures) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    bool ok = png_image_begin_read_from_file(&image, path.c_str()) != 0;
    if (ok) {
      image.format = PNG_FORMAT_RGBA;
      std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
      ok = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
    }
    EXPECT_TRUE(ok) << path.filename() << ": " << image.message;
    EXPECT_TRUE(image.width >= 1 && image.width <= kMaxPictureSide && image.height >= 1 &&
                image.height <= kMaxPictureSide)
        << path.filename() << " is " << image.width << " x " << image.height;
    png_image_free(&image);
  }
}

// Sounds, decoded by SDL2_mixer with no audio device, as the game's desktop build plays them.
class AssetPackSounds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&rate_, &format, &channels_), 0);
    ASSERT_EQ(format, AUDIO_S16SYS);
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }
  // Decodes one sound and checks it is loud enough and as long as its kind should be.
  static void checkSound(const fs::path& path) {
    const std::string name = fs::relative(path, kData).string();
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    EXPECT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
    if (chunk == nullptr) return;
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    const std::size_t count = chunk->alen / sizeof(std::int16_t);
    const double seconds = double(count) / channels_ / rate_;
    int peak = 0;
    for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(int(samples[i])));

    EXPECT_GT(peak, 32768 / 10) << name << " is almost silent";
    if (kMusic.count(name)) {
      EXPECT_GE(seconds, kMinMusicSeconds) << name << " lasts " << seconds << " s";
      // The loop goes round without a click: it ends in silence (the last 5 ms).
      const std::size_t tail = std::size_t(0.005 * rate_) * channels_;
      int endPeak = 0;
      for (std::size_t i = count - std::min(tail, count); i < count; ++i)
        endPeak = std::max(endPeak, std::abs(int(samples[i])));
      EXPECT_LT(endPeak, 32768 / 30) << name << " does not end quietly: the loop would click";
    } else {
      EXPECT_GT(seconds, 0.02) << name;
      EXPECT_LE(seconds, kMaxEffectSeconds) << name << " lasts " << seconds << " s";
    }
    Mix_FreeChunk(chunk);
  }
  static int rate_;
  static int channels_;
};
int AssetPackSounds::rate_ = 0;
int AssetPackSounds::channels_ = 0;

TEST_F(AssetPackSounds, EverySoundDecodesAndHasItsLength) {
  const auto sounds = packFiles({".mp3"});
  EXPECT_FALSE(sounds.empty()) << "no sounds in " << kData;
  for (const auto& music : kMusic)
    EXPECT_TRUE(fs::is_regular_file(kData / music)) << music << " is missing";

  for (const auto& path : sounds) checkSound(path);
}

// The praise in other languages: a folder per language code, each holding the same clips as
// the top of the pack (the English ones), every one decoding as a short spoken clip.
TEST_F(AssetPackSounds, EveryLanguageHasEveryPraiseClip) {
  std::set<std::string> english;
  for (const auto& folder : fs::directory_iterator(kData))
    if (folder.is_directory())
      for (const auto& e : fs::directory_iterator(folder.path()))
        english.insert(e.path().filename());
  EXPECT_EQ(english.size(), 6u) << "the six praise clips";
  for (const auto& clip : english)
    EXPECT_TRUE(fs::is_regular_file(kData / clip)) << clip << " is in a language folder only";
  for (const char* code : {"de", "fr", "es", "it", "nl", "pt", "pl", "tr"})
    EXPECT_TRUE(fs::is_directory(kData / code)) << "no praise in " << code;
  for (const auto& folder : fs::directory_iterator(kData)) {
    if (!folder.is_directory()) continue;
    for (const auto& clip : english) {
      const fs::path path = folder.path() / clip;
      EXPECT_TRUE(fs::is_regular_file(path)) << path << " is missing";
      if (fs::is_regular_file(path)) checkSound(path);
    }
  }
}

TEST(AssetPack, EveryParticleDefinitionParsesAndFindsItsTexture) {
  const auto definitions = packFiles({".plist"});
  EXPECT_FALSE(definitions.empty()) << "no particle definitions in " << kData;
  for (const auto& path : definitions) {
    const std::string name = path.filename().string();
    pugi::xml_document doc;
    const auto parsed = doc.load_file(path.c_str());
    EXPECT_TRUE(parsed) << name << ": " << parsed.description();
    const pugi::xml_node dict = doc.child("plist").child("dict");
    EXPECT_TRUE(dict) << name << " has no top-level <dict>";

    std::map<std::string, pugi::xml_node> values;  // key -> the element after it
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key"))
      values[key.text().get()] = key.next_sibling();

    auto number = [&](const char* key) {
      return values.count(key) ? values[key].text().as_double() : 0.0;
    };
    EXPECT_GT(number("maxParticles"), 0) << name;
    EXPECT_GT(number("particleLifespan"), 0) << name;

    const std::string texture =
        values.count("textureFileName") ? values["textureFileName"].text().get() : "";
    const bool embedded =
        values.count("textureImageData") && *values["textureImageData"].text().get() != '\0';
    EXPECT_TRUE(!texture.empty() || embedded) << name << " names no texture";
    if (!texture.empty()) {
      EXPECT_TRUE(fs::is_regular_file(kData / texture))
          << name << " uses the texture " << texture << ", which assets/DATA lacks";
    }
  }
}

// The labels' font where the system has none (the browser, a phone) travels in the pack, listed
// in the manifest as a font, and is a TrueType file.
TEST(AssetPack, CarriesTheLabelFontListedInTheManifest) {
  std::ifstream manifest(kRoot / "assets" / "manifest.tsv");
  std::vector<std::string> fonts;
  for (std::string line; std::getline(manifest, line);) {
    const auto tab = line.find('\t');
    if (tab != std::string::npos && line.compare(tab + 1, 5, "font\t") == 0)
      fonts.push_back(line.substr(0, tab));
  }
  EXPECT_EQ(fonts, std::vector<std::string>{"LiberationSans-Regular.ttf"});
  for (const auto& font : fonts) {
    std::ifstream in(kData / font, std::ios::binary);
    unsigned char head[4] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    EXPECT_TRUE(in && head[0] == 0 && head[1] == 1 && head[2] == 0 && head[3] == 0)
        << font << " is not a TrueType font in assets/DATA";
  }
}

TEST(AssetPack, StaysUnderItsSizeBudget) {
  std::uintmax_t total = 0;
  for (const auto& e : fs::recursive_directory_iterator(kRoot / "assets"))
    if (e.is_regular_file()) total += e.file_size();
  EXPECT_GT(total, 0u);
  EXPECT_LE(total, kMaxPackBytes) << "assets/ holds " << total / 1024 << " KiB";
}

}  // namespace
