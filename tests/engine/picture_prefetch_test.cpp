// A picture decoded ahead is the picture asked for: the same pixels as one decoded on asking,
// the same one line when it cannot be decoded, and the file the name means when it is asked for.
// A pack picture comes at once at the size its file and the pack's manifest give, and its
// pixels follow from a decoding thread; when they cannot be had it shows the placeholder.
#include <cstring>
#include <filesystem>

#include "engine/io/file_utils.h"
#include "engine/io/image_decoder.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "test_support.h"

using namespace engine;

namespace {

class PicturePrefetchTest : public testing_support::EngineTest {
 protected:
  static TextureCache& cache() { return *TextureCache::getInstance(); }
  // A w x h picture of one colour in dir/name.
  static void writePicture(const std::string& dir, const std::string& name, int w, uint8_t red) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * w * 4, 255);
    for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = red;
    ASSERT_TRUE(writePngFile(dir + "/" + name, w, w, rgba.data(), nullptr));
  }
};

TEST_F(PicturePrefetchTest, APrefetchedPictureHasThePixelsOfOneDecodedOnAsking) {
  cache().prefetch("Splash.png");
  auto ahead = cache().addImage("Splash.png");
  ASSERT_FALSE(ahead->isPlaceholder());
  auto aheadPixels = ahead->image();
  TextureCache::reset();
  auto onAsking = cache().addImage("Splash.png")->image();
  ASSERT_EQ(aheadPixels->rgba.size(), onAsking->rgba.size());
  EXPECT_EQ(std::memcmp(aheadPixels->rgba.data(), onAsking->rgba.data(), onAsking->rgba.size()), 0);
  EXPECT_TRUE(ahead->isOpaque());
}

TEST_F(PicturePrefetchTest, APictureThatCannotBeDecodedIsSaidOnceWhenAskedFor) {
  testing_support::writeFile(tempDir + "/Broken.png", "not a picture");
  FileUtils::getInstance()->setDefaultResourceRoot(tempDir);
  cache().prefetch("Broken.png");
  cache().prefetch("Missing.png");
  EXPECT_TRUE(lines.empty()) << "nothing is said before the picture is asked for";
  EXPECT_TRUE(cache().addImage("Broken.png")->isPlaceholder());
  EXPECT_TRUE(cache().addImage("Broken.png")->isPlaceholder());
  EXPECT_EQ(countLogged("image: \"Broken.png\""), 1);
}

TEST_F(PicturePrefetchTest, ANameThatCameToMeanAnotherFileGivesThatFile) {
  std::string first = tempDir + "/first", second = tempDir + "/second";
  std::filesystem::create_directories(first);
  std::filesystem::create_directories(second);
  writePicture(first, "Face.png", 4, 10);
  writePicture(second, "Face.png", 8, 200);
  FileUtils::getInstance()->setDefaultResourceRoot(first);
  cache().prefetch("Face.png");
  FileUtils::getInstance()->setDefaultResourceRoot(second);
  auto face = cache().addImage("Face.png");
  EXPECT_EQ(face->width(), 8);
  EXPECT_EQ(face->image()->rgba[0], 200);
}

// A whole picture, and one framed in transparency, whose decode keeps only its content box.
TEST_F(PicturePrefetchTest, APackPictureComesAtItsSizeAndItsPixelsAreThoseOfTheFile) {
  for (const char* name : {"MS_bg.png", "Tool4Hand.png"}) {
    SCOPED_TRACE(name);
    auto tex = cache().addImage(name);
    auto file = decodePngFile(FileUtils::getInstance()->fullPathForFilename(name), nullptr);
    ASSERT_TRUE(file);
    EXPECT_EQ(tex->width(), file->width);
    EXPECT_EQ(tex->height(), file->height);
    auto pixels = tex->image();
    ASSERT_TRUE(pixels);
    EXPECT_FALSE(tex->pixelsPending());
    EXPECT_FALSE(tex->isPlaceholder());
    EXPECT_EQ(tex->isOpaque(), file->opaque);
    EXPECT_EQ(tex->content(), file->content);
    EXPECT_EQ(pixels->rgba, file->rgba);
    auto box = tex->contentImage();
    EXPECT_EQ(box->rgba, cropped(*file, file->content)->rgba);
    EXPECT_EQ(cache().addImage(name), tex) << "asked again, the same texture";
  }
}

TEST_F(PicturePrefetchTest, APackPictureThatDoesNotDecodeShowsThePlaceholderOfItsSize) {
  std::string pack = tempDir + "/pack";
  std::filesystem::create_directories(pack + "/DATA");
  writePicture(pack + "/DATA", "Whole.png", 8, 10);
  std::string whole = testing_support::readFile(pack + "/DATA/Whole.png");
  // The header still says 8 x 8; the pixels are cut off.
  testing_support::writeFile(pack + "/DATA/Cut.png", whole.substr(0, whole.size() - 20));
  testing_support::writeFile(pack + "/manifest.tsv",
                             "name\tkind\tsize\tshows\treason\n"
                             "Cut.png\tpicture\t8x8\t\t\n");
  FileUtils::getInstance()->setDefaultResourceRoot(pack + "/DATA");
  auto cut = cache().addImage("Cut.png");
  EXPECT_EQ(cut->size(), Size(8, 8));
  EXPECT_TRUE(cut->isPlaceholder());
  auto shown = cut->image();
  auto placeholder = placeholderImage(8, 8);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->rgba, placeholder->rgba);
  EXPECT_FALSE(cut->canDecodeAgain());
  cache().addImage("Cut.png")->image();
  EXPECT_EQ(countLogged("image: \"Cut.png\""), 1);
}

// A test that ends with a decode still running leaves nothing behind.
TEST_F(PicturePrefetchTest, ResettingTheCacheWaitsForADecodeStillRunning) {
  cache().prefetch("Splash.png");
  cache().addImage("MS_bg.png");
  TextureCache::reset();
  EXPECT_FALSE(cache().contains("Splash.png"));
}

}  // namespace
