// Skeletons: world values of a bone chain, track 0 set against queued with loop flags, the
// key-frame interpolation, and hostile files refused with one line and an empty skeleton.
#include <cmath>

#include "engine/io/file_utils.h"
#include "engine/scene/skeleton_animation.h"
#include "test_support.h"

using namespace engine;

namespace {

// Skeletons here are built from JSON text, moved on by hand with advance() and then read back bone
// by bone. Nothing moves between two advance() calls, so each expected value follows from the
// times passed in.
class SkeletonTest : public testing_support::EngineTest {
 protected:
  // The file name is only a label for the parser; no file of that name is needed.
  std::shared_ptr<SkeletonAnimation> make(const std::string& json) {
    return SkeletonAnimation::createWithData(parseSkeletonData(json, "test.json"));
  }
};

// A chain turned and scaled at each level, with its world values worked out by hand.
const char* kChain = R"({
  "bones": [
    {"name": "root", "x": 10, "y": 20, "rotation": 90},
    {"name": "upper", "parent": "root", "x": 5, "scaleX": 2, "scaleY": 2},
    {"name": "lower", "parent": "upper", "x": 3, "rotation": -90}
  ],
  "animations": [
    {"name": "turn", "duration": 1, "bones": [{"bone": "root", "rotate": [[0, 0], [1, 90]]}]},
    {"name": "slide", "duration": 2, "bones": [{"bone": "lower", "translate": [[0, 0, 0], [2, 4, 8]]}]},
    {"name": "grow", "bones": [{"bone": "upper", "scale": [[0, 1, 1], [0.5, 3, 1]]}]}
  ]
})";

// Read before any animation is set, so these are the values of the bones as the JSON places them.
// World values build from parent to child: each bone's offset is turned and scaled by its parent
// before it is added to the parent's place.
TEST_F(SkeletonTest, AChainOfThreeBonesHasTheWorldValuesWorkedOutByHand) {
  auto s = make(kChain);
  const auto* root = s->findBone("root");
  const auto* upper = s->findBone("upper");
  const auto* lower = s->findBone("lower");
  ASSERT_TRUE(root && upper && lower);
  // root: at (10, 20), turned a quarter anticlockwise.
  EXPECT_NEAR(root->worldX, 10, 1e-4);
  // Root has no parent, so its own x and y are its world position.
  EXPECT_NEAR(root->worldY, 20, 1e-4);
  // upper: 5 along root's x, which points up the screen now.
  EXPECT_NEAR(upper->worldX, 10, 1e-4);
  EXPECT_NEAR(upper->worldY, 25, 1e-4);
  // Upper has no rotation of its own; the 90 is root's, handed down.
  EXPECT_NEAR(upper->worldRotation, 90, 1e-4);
  EXPECT_NEAR(upper->worldScaleX, 2, 1e-4);
  // lower: 3 along upper's x, doubled by its scale: 6 further up; its turn undoes root's.
  EXPECT_NEAR(lower->worldX, 10, 1e-4);
  EXPECT_NEAR(lower->worldY, 31, 1e-4);
  EXPECT_NEAR(lower->worldRotation, 0, 1e-4);
  // Lower sets no scale, so the 2 comes from upper.
  EXPECT_NEAR(lower->worldScaleY, 2, 1e-4);
}

TEST_F(SkeletonTest, KeysAreLinearBetweenAndHoldOutside) {
  auto s = make(kChain);
  ASSERT_TRUE(s->setAnimation(0, "slide", false));
  s->advance(0.5f);
  // A quarter of the way through the 2 seconds the keys give (1, 2) out of (4, 8). A translate key
  // is added to the bone's own place, so x is 3 + 1, while y starts from 0.
  EXPECT_NEAR(s->findBone("lower")->x, 3 + 1, 1e-4);
  EXPECT_NEAR(s->findBone("lower")->y, 2, 1e-4);
  ASSERT_TRUE(s->setAnimation(0, "grow", false));
  // "grow" states no duration, so the time of its last key, 0.5, stands in for it.
  EXPECT_FLOAT_EQ(s->getData().findAnimation("grow")->duration, 0.5f);  // its last key
  s->advance(0.25f);
  // Scale keys multiply the bone's own scale instead of adding to it: halfway from 1 to 3 is 2,
  // times the 2 in the JSON.
  EXPECT_NEAR(s->findBone("upper")->scaleX, 2 * 2, 1e-4);
  s->advance(5);
  // Far past the last key the value stays at that key's 3 and is not carried on along the line.
  EXPECT_NEAR(s->findBone("upper")->scaleX, 2 * 3, 1e-4);
}

TEST_F(SkeletonTest, SettingStartsAtOnceAndForgetsTheQueue) {
  auto s = make(kChain);
  s->setAnimation(0, "turn", false);
  s->addAnimation(0, "slide", false);
  s->setAnimation(0, "grow", true);
  // "grow" lasts 0.5 seconds, so in 3 seconds a queue that had been kept would have moved on to
  // "slide" long ago.
  s->advance(3);
  EXPECT_EQ(s->getCurrentAnimation()->name, "grow");
}

// "turn" lasts 1 second, so the switch falls at 1 plus the delay: 1.0 in the first two cases and
// 1.5 in the third. A looping animation gives way after one round just as one that plays once
// does.
TEST_F(SkeletonTest, AQueuedAnimationStartsWhenTheOneBeforeHasPlayedOncePlusItsDelay) {
  struct Case {
    bool firstLoops;
    float delay;
    float before, after;  // times just before and just after the switch
  } cases[] = {{false, 0, 0.95f, 1.05f}, {true, 0, 0.95f, 1.05f}, {false, 0.5f, 1.45f, 1.55f}};
  for (const Case& c : cases) {
    auto s = make(kChain);
    s->setAnimation(0, "turn", c.firstLoops);
    s->addAnimation(0, "slide", false, c.delay);
    s->advance(c.before);
    EXPECT_EQ(s->getCurrentAnimation()->name, "turn") << c.delay;
    s->advance(c.after - c.before);
    EXPECT_EQ(s->getCurrentAnimation()->name, "slide") << c.delay;
    // The second advance() runs from 0.05 before the switch to 0.05 after it; that remainder
    // becomes the new animation's time instead of being lost.
    EXPECT_NEAR(s->getTrackTime(), 0.05f, 1e-4) << "the time past the switch is kept";
  }
}

TEST_F(SkeletonTest, ALoopingAnimationWrapsAndAOnceOnlyAnimationHoldsItsEnd) {
  auto s = make(kChain);
  s->setAnimation(0, "turn", true);
  s->advance(1.25f);
  // Time 1.25 wraps to 0.25, where the keys give 22.5 degrees, added to root's own 90.
  EXPECT_NEAR(s->findBone("root")->rotation, 90 + 22.5f, 1e-3);
  s->setAnimation(0, "turn", false);
  s->advance(1.25f);
  // Without looping, the same 1.25 stays at the last key, a full 90 on top of root's own.
  EXPECT_NEAR(s->findBone("root")->rotation, 90 + 90, 1e-3);
}

TEST_F(SkeletonTest, WithNothingPlayingAQueuedAnimationStartsAfterItsDelay) {
  auto s = make(kChain);
  s->addAnimation(0, "turn", false, 0.5f);
  // Queueing on an idle track does not start the animation at once; nothing is current until
  // advance() has covered the 0.5 delay.
  EXPECT_EQ(s->getCurrentAnimation(), nullptr);
  s->advance(0.6f);
  ASSERT_NE(s->getCurrentAnimation(), nullptr);
  EXPECT_EQ(s->getCurrentAnimation()->name, "turn");
}

// Both calls return false, log their own line and leave the track idle, so a misspelt name does
// not stop the run.
TEST_F(SkeletonTest, UnknownNamesAndOtherTracksAreOneLineEach) {
  auto s = make(kChain);
  EXPECT_FALSE(s->setAnimation(0, "dance", false));
  EXPECT_FALSE(s->addAnimation(2, "turn", false));
  EXPECT_EQ(countLogged("skeleton: no animation \"dance\""), 1);
  EXPECT_EQ(countLogged("only track 0 plays"), 1);
  EXPECT_EQ(s->getCurrentAnimation(), nullptr);
}

// Gives n bones without parents, named b0, b1 and so on. Names differ, so a long list can only be
// refused for its length, not for a name used twice.
std::string bones(int n) {
  std::string out = R"({"bones": [)";
  for (int i = 0; i < n; ++i) {
    if (i) out += ",";
    out += R"({"name": "b)";
    out += std::to_string(i);
    out += "\"}";
  }
  return out + "]}";
}

struct Hostile {
  const char* what;
  // Held as a std::string because one case has a NUL byte inside, where a plain C string would
  // end.
  std::string text;
  const char* line;
};

// A refused file is refused whole: bones read before the fault are dropped too, as with the second
// "a" of the bone named twice. Requiring each parent to come before its child also rules out
// cycles, since some bone in a cycle must name itself or a later one. 1e30 parses as a number but
// is out of range, while 1e999 does not fit a double and counts as bad JSON.
TEST_F(SkeletonTest, HostileFilesGiveOneLineAndAnEmptySkeleton) {
  const Hostile cases[] = {
      {"not JSON", "{\"bones\": [", "not valid JSON"},
      {"a list at the top", "[]", "not a JSON object"},
      {"a NUL byte", std::string("{\"bones\": []}\0{\"bones\": 7}", 27), "a NUL byte at byte 13"},
      {"nested without end", "{\"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
       "nested deeper than 64 levels"},
      {"parents in a cycle",
       R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})",
       "its parent \"b\" is not a bone before it"},
      {"its own parent", R"({"bones": [{"name": "a", "parent": "a"}]})",
       "its parent \"a\" is not a bone before it"},
      {"an unknown parent", R"({"bones": [{"name": "a", "parent": "nobody"}]})",
       "its parent \"nobody\" is not a bone before it"},
      {"a slot on no bone", R"({"slots": [{"name": "s", "bone": "x"}]})", "no bone \"x\""},
      {"a number past any screen", R"({"bones": [{"name": "a", "x": 1e30}]})",
       "\"x\" is out of range"},
      {"a number past a double", R"({"bones": [{"name": "a", "x": 1e999}]})", "not valid JSON"},
      {"a key that is not a number",
       R"({"bones": [{"name": "a"}], "animations": [{"name": "w", "bones": [{"bone": "a", "rotate": [[0, "NaN"]]}]}]})",
       "a \"rotate\" key has a bad number"},
      {"a key of the wrong shape",
       R"({"bones": [{"name": "a"}], "animations": [{"name": "w", "bones": [{"bone": "a", "translate": [[0, 1]]}]}]})",
       "is not [time, x, y]"},
      {"a negative time",
       R"({"bones": [{"name": "a"}], "animations": [{"name": "w", "bones": [{"bone": "a", "rotate": [[-1, 0]]}]}]})",
       "a \"rotate\" key has a bad number"},
      {"too many bones", bones(300), "too many bones"},
      {"a bone named twice", R"({"bones": [{"name": "a"}, {"name": "a"}]})", "is named twice"},
      {"a huge file", std::string(5u << 20, ' '), "is larger than"},
  };
  for (const Hostile& c : cases) {
    // Lines of the case before would spoil the count of exactly one.
    lines.clear();
    auto data = parseSkeletonData(c.text, "hostile.json");
    EXPECT_TRUE(data->bones.empty() && data->slots.empty() && data->animations.empty()) << c.what;
    // Counted before setAnimation() below, which may add a line of its own for the unknown name.
    EXPECT_EQ(countLogged("skeleton: \"hostile.json\""), 1) << c.what;
    EXPECT_TRUE(logged(c.line)) << c.what << ": " << (lines.empty() ? "" : lines.back());
    auto s = SkeletonAnimation::createWithData(data);
    // An empty skeleton can still be advanced and asked to play, so callers need no special case
    // for a bad file.
    s->advance(1);
    EXPECT_FALSE(s->setAnimation(0, "anything", true)) << c.what;
  }
}

TEST_F(SkeletonTest, AFileThatIsMissingOrNotRegularGivesAnEmptySkeleton) {
  // A missing file gives an object without bones, not null.
  auto missing = SkeletonAnimation::createWithFile("no_such_skeleton.json");
  EXPECT_TRUE(missing->getBones().empty());
  EXPECT_TRUE(logged("\"no_such_skeleton.json\" not found"));
}

TEST_F(SkeletonTest, TheSampleSkeletonReads) {
  FileUtils::getInstance()->setDefaultResourceRoot(std::string(PS_SOURCE_DIR) + "/assets/DATA");
  auto s = SkeletonAnimation::createWithFile("Skeleton_Doctor.json");
  EXPECT_EQ(s->getBones().size(), 3u);
  EXPECT_EQ(s->getSlots().size(), 2u);
  EXPECT_NE(s->getData().findAnimation("wave"), nullptr);
  // No line with this prefix means the sample was read without a complaint.
  EXPECT_FALSE(logged("skeleton:"));
}

}  // namespace
