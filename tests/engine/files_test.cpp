// File search paths and PNG decoding with its failure cases.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/file_utils.h"
#include "engine/io/image_decoder.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "test_support.h"

using namespace engine;
using testing_support::readFile;
using testing_support::writeFile;

namespace {

// Builds small folders and pictures under tempDir, points FileUtils at them, and checks what name
// lookup, the PNG decoder and Sprite make of them. A sprite's name goes through the search paths
// to the decoder; when either step fails, the sprite still gets a texture, a placeholder, and the
// reason is logged. Good pictures are written by png(), and most of the bad ones are damaged
// copies of its output.
class FilesTest : public testing_support::EngineTest {
 protected:
  std::string dir(const std::string& name) {
    std::string d = tempDir + "/" + name;
    std::filesystem::create_directories(d);
    return d;
  }
  // A small straight-alpha picture written through libpng.
  std::string png(const std::string& path, int w, int h, uint8_t alpha = 255) {
    // Widened before multiplying, so the byte count w * h * 4 is not computed in int.
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
      px[i] = 200;
      px[i + 1] = 100;
      px[i + 2] = 50;
      px[i + 3] = alpha;
    }
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns a string. The path is handed back so that the call can be nested in
    // another.
    EXPECT_TRUE(writePngFile(path, w, h, px.data(), nullptr));
    return path;
  }
};

TEST_F(FilesTest, SearchPathsComeFirstAndTheDefaultRootLast) {
  auto* f = FileUtils::getInstance();
  std::string a = dir("a"), b = dir("b"), root = dir("root");
  writeFile(b + "/x.txt", "b");
  writeFile(root + "/x.txt", "root");
  writeFile(root + "/y.txt", "root");
  f->setDefaultResourceRoot(root);
  f->setSearchPaths({a, b});
  EXPECT_EQ(f->getSearchPaths(), (std::vector<std::string>{a, b, root}));
  EXPECT_EQ(f->fullPathForFilename("x.txt"), b + "/x.txt");
  EXPECT_EQ(f->fullPathForFilename("y.txt"), root + "/y.txt");
  // x.txt was already found in b, so that earlier answer must give way to a file that appears in a
  // folder searched sooner.
  writeFile(a + "/x.txt", "a");
  EXPECT_EQ(f->fullPathForFilename("x.txt"), a + "/x.txt");
}

TEST_F(FilesTest, AMissingNameIsLoggedOncePerName) {
  auto* f = FileUtils::getInstance();
  f->setSearchPaths({dir("empty")});
  EXPECT_EQ(f->fullPathForFilename("gone.png"), "");
  EXPECT_EQ(f->fullPathForFilename("gone.png"), "");
  EXPECT_EQ(f->fullPathForFilename("other.png"), "");
  EXPECT_EQ(countLogged("\"gone.png\" not found"), 1);
  // Two lines for three lookups: one for gone.png and one for other.png.
  EXPECT_EQ(countLogged("not found"), 2);
}

TEST_F(FilesTest, PngDecodesToPremultipliedPixelsOfItsSize) {
  std::string reason;
  auto img = decodePngFile(png(tempDir + "/half.png", 3, 2, 128), &reason);
  ASSERT_TRUE(img) << reason;
  EXPECT_EQ(img->width, 3);
  EXPECT_EQ(img->height, 2);
  // Red 200 at alpha 128 becomes 200 * 128 / 255 = 100, and the tolerance of 1 leaves room for
  // rounding. 2,1 is the last pixel of a 3 x 2 picture.
  EXPECT_NEAR(img->pixel(2, 1)[0], 200 * 128 / 255, 1);
  EXPECT_EQ(img->pixel(2, 1)[3], 128);
}

TEST_F(FilesTest, BrokenPicturesGiveOneLineAndThePlaceholder) {
  std::string root = dir("pics");
  FileUtils::getInstance()->setSearchPaths({root});
  std::string good = readFile(png(root + "/good.png", 8, 8));
  writeFile(root + "/truncated.png", good.substr(0, good.size() / 2));
  std::string crc = good;
  crc[crc.size() - 20] ^= 0x5a;  // inside the image data: its CRC no longer matches
  writeFile(root + "/badcrc.png", crc);
  writeFile(root + "/text.png", "hello, not a picture");
  png(root + "/wide.png", 8193, 1);
  // A zero width cannot be written by libpng; patch it into the header.
  std::string zero = good;
  // A PNG starts with an 8-byte signature, then a 4-byte length and a 4-byte chunk type, so the
  // width is at bytes 16 to 19. The header's CRC is left as it was and no longer matches either.
  zero[16] = zero[17] = zero[18] = zero[19] = 0;
  writeFile(root + "/zero.png", zero);
  struct Case {
    const char* file;
    const char* why;
  } cases[] = {{"missing.png", "not found"},
               {"truncated.png", "image: \"truncated.png\""},
               {"badcrc.png", "image: \"badcrc.png\""},
               {"text.png", "not a PNG file"},
               {"wide.png", "bad size 8193 x 1"},
               {"zero.png", "image: \"zero.png\""}};
  for (auto c : cases) {
    SCOPED_TRACE(c.file);
    // Cleared so that lines.size() counts the messages of this file alone.
    lines.clear();
    auto s = Sprite::create(c.file);
    ASSERT_TRUE(s->getTexture());
    EXPECT_TRUE(s->getTexture()->isPlaceholder());
    EXPECT_EQ(s->getContentSize(), Size(64, 64));
    EXPECT_EQ(countLogged(c.why), 1);
    EXPECT_EQ(lines.size(), 1u);
    Sprite::create(c.file);  // asked again: no second line
    EXPECT_EQ(lines.size(), 1u);
  }
  auto ok = Sprite::create("good.png");
  EXPECT_FALSE(ok->getTexture()->isPlaceholder());
  EXPECT_EQ(ok->getContentSize(), Size(8, 8));
}

TEST_F(FilesTest, APlaceholderTakesTheSizeThePacksManifestLists) {
  std::string root = dir("pack/DATA");
  FileUtils::getInstance()->setSearchPaths({root});
  std::string good = readFile(png(root + "/good.png", 8, 8));
  writeFile(root + "/truncated.png", good.substr(0, good.size() / 2));
  // The manifest lies beside DATA, one level above the search path.
  writeFile(tempDir + "/pack/manifest.tsv",
            "name\tkind\tsize\tshows\treason\n"
            "missing.png\tpicture\t300x200\ta panel\tits box is the hit area\n"
            "truncated.png\tpicture\t50x70\t\t\n"
            "zero.png\tpicture\t0x70\t\t\n"
            "short.png\tpicture\n"
            "tune.mp3\tsound\t\t\t\n");
  // truncated.png exists but does not decode, so it takes the listed 50 x 70, not the 8 x 8 of the
  // picture it was cut from. A row without a size column and a name without a row both fall back
  // to 64 x 64.
  struct Case {
    const char* file;
    Size size;
  } cases[] = {{"missing.png", {300, 200}},
               {"truncated.png", {50, 70}},
               {"zero.png", {64, 64}},  // a size no picture has: the usual placeholder
               {"short.png", {64, 64}},
               {"unlisted.png", {64, 64}}};
  for (auto c : cases) {
    SCOPED_TRACE(c.file);
    auto s = Sprite::create(c.file);
    EXPECT_TRUE(s->getTexture()->isPlaceholder());
    EXPECT_EQ(s->getContentSize(), c.size);
  }
  EXPECT_EQ(Sprite::create("good.png")->getContentSize(), Size(8, 8));
}

TEST_F(FilesTest, ChangingASpritesPictureChangesItsSize) {
  std::string root = dir("pics");
  FileUtils::getInstance()->setSearchPaths({root});
  png(root + "/small.png", 10, 20);
  png(root + "/big.png", 30, 40);
  auto s = Sprite::create("small.png");
  EXPECT_EQ(s->getContentSize(), Size(10, 20));
  s->setTexture("big.png");
  // The content size follows the new texture from 10 x 20 to 30 x 40, though the test never sets
  // it.
  EXPECT_EQ(s->getContentSize(), Size(30, 40));
  EXPECT_EQ(s->getFileName(), "big.png");
}

}  // namespace
