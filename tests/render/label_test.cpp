// Labels without any GL context: the content size is the rendered text's box, "Arial" finds a
// metric-compatible font, and an unknown font falls back after one log line.
#include "engine/scene/label.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "test_support.h"

using namespace engine;

namespace {

// Creates labels and compares the sizes of their boxes, mostly with one another, since exact glyph
// sizes depend on the installed font. The fixture first makes sure that no renderer exists, so
// text must be measured and its texture object made without one. Log lines gathered by the base
// fixture show whether a font was found.
class LabelTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_EQ(Renderer::current(), nullptr);
  }
};

TEST_F(LabelTest, TheContentSizeIsTheTextsBoxWithNoRenderer) {
  auto one = Label::createWithSystemFont("68", "Arial", 25);
  auto two = Label::createWithSystemFont("6868", "Arial", 25);
  auto big = Label::createWithSystemFont("68", "Arial", 50);
  Size s1 = one->getContentSize(), s2 = two->getContentSize(), sb = big->getContentSize();
  EXPECT_GT(s1.width, 20);
  EXPECT_LT(s1.width, 40);
  EXPECT_GT(s1.height, 25);  // a line is taller than the font size
  EXPECT_LT(s1.height, 35);
  EXPECT_NEAR(s2.width, 2 * s1.width, 2);
  EXPECT_EQ(s2.height, s1.height);
  EXPECT_NEAR(sb.width, 2 * s1.width, 3);
  EXPECT_NEAR(sb.height, 2 * s1.height, 3);
  ASSERT_TRUE(one->getTexture());
  // The texture is exactly as large as the box, so the text is shown without scaling.
  EXPECT_EQ(one->getTexture()->size(), s1);
}

TEST_F(LabelTest, ArialFindsAMetricCompatibleFont) {
  auto arial = Label::createWithSystemFont("Pretend Surgery 132", "Arial", 40);
  auto liberation = Label::createWithSystemFont("Pretend Surgery 132", "Liberation Sans", 40);
  EXPECT_EQ(arial->getContentSize(), liberation->getContentSize());
  // Equal sizes alone would prove little: two names that both fell back to the same default font
  // would match as well.
  EXPECT_FALSE(logged("not found")) << lines.front();
}

TEST_F(LabelTest, AnUnknownFontFallsBackToTheDefaultSansAfterOneLine) {
  auto a = Label::createWithSystemFont("121", "No Such Font Family", 30);
  auto b = Label::createWithSystemFont("150", "No Such Font Family", 30);
  // Both labels ask for the same missing font, yet only the first may log it.
  EXPECT_EQ(countLogged("label: font \"No Such Font Family\" not found; using "), 1);
  EXPECT_GT(a->getContentSize().width, 0);
  EXPECT_GT(b->getContentSize().height, 0);
}

TEST_F(LabelTest, ChangingTheTextChangesTheBox) {
  auto l = Label::createWithSystemFont("1", "Arial", 40);
  float narrow = l->getContentSize().width;
  l->setString("145");
  EXPECT_EQ(l->getString(), "145");
  EXPECT_GT(l->getContentSize().width, 2 * narrow);
  // An empty text is allowed: it gives a box of zero size and no texture at all, so code that
  // draws a label has to expect a null texture.
  l->setString("");
  EXPECT_EQ(l->getContentSize(), Size(0, 0));
  EXPECT_FALSE(l->getTexture());
}

TEST_F(LabelTest, LinesBreakAtNewlinesAndToFitAGivenWidth) {
  float line = Label::createWithSystemFont("Nice", "Arial", 20)->getContentSize().height;
  auto two = Label::createWithSystemFont("Nice\nwork", "Arial", 20);
  EXPECT_EQ(two->getContentSize().height, 2 * line);
  // A height of 0 leaves the height open: the width stays 80 and the box grows with the wrapped
  // lines.
  auto wrapped = Label::createWithSystemFont("well done, very good job", "Arial", 20, {80, 0},
                                             TextHAlignment::Center);
  EXPECT_EQ(wrapped->getContentSize().width, 80);
  EXPECT_GE(wrapped->getContentSize().height, 3 * line);
  auto fixed = Label::createWithSystemFont("Osm", "Arial", 20, {200, 100});
  EXPECT_EQ(fixed->getContentSize(), Size(200, 100));
}

TEST_F(LabelTest, TextThatIsNotUtf8StillDraws) {
  // The bytes 0xff and 0xfe occur nowhere in valid UTF-8.
  auto l = Label::createWithSystemFont(std::string("ok \xff\xfe ok"), "Arial", 20);
  EXPECT_GT(l->getContentSize().width, 0);
}

}  // namespace
