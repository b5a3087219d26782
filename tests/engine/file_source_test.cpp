// The file source behind the search folders (a phone's package): what no folder holds is read
// from its bytes, pictures, particle definitions, skeletons and the manifest alike; sounds reach
// the backend by their names; a folder always wins, and a name nobody has is logged once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/io/file_utils.h"
#include "engine/io/image_decoder.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/skeleton_data.h"
#include "engine/scene/sprite.h"
#include "test_support.h"

using namespace engine;

namespace {

// The pack's files as a phone's package would give them: DATA's files by their names, and the
// manifest beside them.
class FileSourceTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    folder = tempDir + "/folder";
    std::filesystem::create_directories(folder);
    auto* files = FileUtils::getInstance();
    files->setDefaultResourceRoot("");
    files->setSearchPaths({folder});
    files->setFileSource([this](const std::string& name) -> std::optional<std::vector<uint8_t>> {
      asked.push_back(name);
      if (hidden.count(name)) return std::nullopt;
      for (const char* dir : {PS_SOURCE_DIR "/assets/DATA/", PS_SOURCE_DIR "/assets/"}) {
        std::string path = dir + name;
        if (std::filesystem::is_regular_file(path)) {
          std::string text = testing_support::readFile(path);
          const auto* at = reinterpret_cast<const uint8_t*>(text.data());
          return std::vector<uint8_t>(at, at + text.size());
        }
      }
      return std::nullopt;
    });
  }
  int askedFor(const std::string& name) const {
    return static_cast<int>(std::count(asked.begin(), asked.end(), name));
  }
  std::string folder;
  std::vector<std::string> asked;
  std::set<std::string> hidden;  // names the source says it lacks
};

TEST_F(FileSourceTest, PicturesParticlesAndSkeletonsComeFromItsBytes) {
  auto splash = Sprite::create("Splash.png");
  EXPECT_FALSE(splash->getTexture()->isPlaceholder());
  EXPECT_EQ(splash->getContentSize(), Size(768, 1024));
  EXPECT_EQ(askedFor("Splash.png"), 1);
  // Decoded on a decoding thread from the bytes read here: the file's own pixels.
  auto file = decodePngFile(PS_SOURCE_DIR "/assets/DATA/Splash.png", nullptr);
  ASSERT_TRUE(file);
  EXPECT_EQ(splash->getTexture()->image()->rgba, file->rgba);

  auto shower = ParticleSystem::create("showerParticle.plist");
  ASSERT_TRUE(shower->getTexture());
  EXPECT_FALSE(shower->getTexture()->isPlaceholder());
  EXPECT_EQ(askedFor("particle_drop.png"), 1);

  EXPECT_FALSE(readSkeletonFile("Skeleton_Doctor.json")->bones.empty());
  EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(FileSourceTest, AFolderThatHoldsTheNameWinsAndTheSourceIsNotAsked) {
  std::filesystem::copy_file(PS_SOURCE_DIR "/assets/DATA/Home.png", folder + "/Home.png");
  auto s = Sprite::create("Home.png");
  EXPECT_FALSE(s->getTexture()->isPlaceholder());
  EXPECT_EQ(s->getContentSize(), Size(130, 162));
  EXPECT_EQ(askedFor("Home.png"), 0);
}

TEST_F(FileSourceTest, ANameNobodyHasIsLoggedOnceAndTakesTheManifestsSize) {
  hidden = {"Splash.png"};
  auto s = Sprite::create("Splash.png");
  EXPECT_TRUE(s->getTexture()->isPlaceholder());
  // The size the manifest lists: the manifest came from the source too.
  EXPECT_EQ(s->getContentSize(), Size(768, 1024));
  EXPECT_EQ(countLogged("files: \"Splash.png\" not found"), 1);
  Sprite::create("Splash.png");
  EXPECT_EQ(countLogged("not found"), 1);
  EXPECT_EQ(lines.size(), 1u);
}

TEST_F(FileSourceTest, SoundsTheFoldersLackReachTheBackendByTheirNames) {
  std::filesystem::copy_file(PS_SOURCE_DIR "/assets/DATA/common tap.mp3", folder + "/tap.mp3");
  auto* audio = AudioEngine::getInstance();
  audio->playBackgroundMusic("Untitled Project-2.mp3");
  unsigned inFolder = audio->playEffect("tap.mp3");
  auto* played = static_cast<RecordingAudioBackend*>(audio->backend());
  EXPECT_EQ(played->music, "Untitled Project-2.mp3");
  EXPECT_EQ(played->effects.at(inFolder).path, folder + "/tap.mp3");
  EXPECT_TRUE(asked.empty()) << "a sound is played by its name, not read";
  EXPECT_TRUE(lines.empty());
}

}  // namespace
