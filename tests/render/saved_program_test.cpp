// The linked shader program kept between runs: a renderer that loads it draws what one that
// compiled draws; a damaged file is said once and saved again; one saved for another driver is
// rebuilt without a word; a cache that cannot be written is said and the game draws on.
#include <filesystem>
#include <fstream>

#include "engine/scene/sprite.h"
#include "render_support.h"

using namespace engine;
using namespace render_testing;

namespace {

class SavedProgramTest : public RenderTest {
 protected:
  std::string folder() const { return tempDir + "/cache"; }
  std::string file() const { return folder() + "/sprite-program.bin"; }
  // One frame of the four-quarter picture from a renderer started afresh with `cache`.
  std::shared_ptr<Image> drawStartingWith(const std::string& cache) {
    gl.reset();
    open(64, 64, cache);
    auto scene = Scene::create();
    auto s = Sprite::createWithTexture(quarters(64, 64));
    s->setPosition(32, 32);
    scene->addChild(s);
    runScene(scene);
    return shoot();
  }
  static bool samePixels(const Image& a, const Image& b) { return a.rgba == b.rgba; }
  void change(const std::function<void(std::string&)>& how) {
    std::string bytes = testing_support::readFile(file());
    how(bytes);
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << bytes;
  }
};

TEST_F(SavedProgramTest, ALoadedProgramDrawsWhatACompiledOneDraws) {
  auto compiled = drawStartingWith("");
  auto first = drawStartingWith(folder());
  ASSERT_TRUE(std::filesystem::exists(file()));
  auto savedAt = std::filesystem::last_write_time(file());
  auto loaded = drawStartingWith(folder());
  EXPECT_EQ(std::filesystem::last_write_time(file()), savedAt) << "loaded, not built and saved";
  EXPECT_TRUE(samePixels(*compiled, *first));
  EXPECT_TRUE(samePixels(*compiled, *loaded));
  EXPECT_EQ(countLogged("renderer:"), 0);
}

TEST_F(SavedProgramTest, ADamagedFileIsSaidOnceAndSavedAgain) {
  auto compiled = drawStartingWith("");
  struct Case {
    const char* damage;
    const char* said;
    std::function<void(std::string&)> how;
  } cases[] = {
      {"not one at all", "not a saved program", [](std::string& b) { b = "garbage"; }},
      {"a flipped byte in the binary", "the driver does not take it",
       [](std::string& b) { b[b.size() - 10] = static_cast<char>(b[b.size() - 10] ^ 0xff); }},
      {"cut short", "cut short or overlong", [](std::string& b) { b.resize(b.size() - 5); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    drawStartingWith(folder());
    change(c.how);
    lines.clear();
    EXPECT_TRUE(samePixels(*compiled, *drawStartingWith(folder())));
    EXPECT_EQ(countLogged("renderer: the saved shader program"), 1);
    EXPECT_EQ(countLogged(c.said), 1);
    lines.clear();
    drawStartingWith(folder());
    EXPECT_EQ(countLogged("renderer:"), 0) << "saved again, whole";
  }
}

TEST_F(SavedProgramTest, OneSavedForAnotherDriverIsRebuiltQuietly) {
  drawStartingWith(folder());
  // The key (the driver's names and the sources) starts after the title line and its length.
  change([](std::string& b) {
    char& first = b[b.find('\n') + 5];
    first = static_cast<char>(first ^ 0x20);
  });
  auto before = testing_support::readFile(file());
  drawStartingWith(folder());
  EXPECT_EQ(countLogged("renderer:"), 0);
  EXPECT_NE(testing_support::readFile(file()), before) << "saved for this driver";
}

TEST_F(SavedProgramTest, ACacheThatCannotBeWrittenIsSaidAndTheGameDraws) {
  auto compiled = drawStartingWith("");
  testing_support::writeFile(tempDir + "/blocker", "a file where the folder would go");
  std::string blocked = tempDir + "/blocker";
  EXPECT_TRUE(samePixels(*compiled, *drawStartingWith(blocked)));
  EXPECT_EQ(countLogged("renderer: shader program not saved in " + blocked + "/sprite-program.bin"),
            1);
}

}  // namespace
