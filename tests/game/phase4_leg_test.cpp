// The leg operation's first four tools: the wipe's 51 passes, the spray over the hidden scrape,
// the scalpel's stamps and check points, and the hooks' two sides.
#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/render_texture.h"
#include "phase4_fixture.h"

namespace phase4test {
namespace {

// The wipe and the spray both aim at this point.
const Vec2 kScrape{229, 506};

TEST_F(Phase4Test, TheWipeNeedsFiftyOnePassesOverTheScrape) {
  until(2.2);
  pickCurrent();
  frames(10);
  EXPECT_TRUE(ringShown(0));
  Sprite* scrape = pic("imgTool1Injury");
  // The tip swings 4 points to either side of the scrape, and each of the fifty moves counts as a
  // pass. Opacity is 5 after them and 0 after the fifty-first, which fits 5 lost a pass from 255.
  for (int i = 0; i < 50; ++i) tipTo(0, kScrape + Vec2(i % 2 ? 4.0f : -4.0f, 0));
  EXPECT_FALSE(ringShown(0)) << "the first pass takes the ring away";
  EXPECT_EQ(scrape->getOpacity(), 5);
  EXPECT_TRUE(scrape->isVisible());
  EXPECT_EQ(effects("PARTICLE 1.mp3"), 0);
  tipTo(0, kScrape);
  EXPECT_FALSE(scrape->isVisible());
  EXPECT_EQ(scrape->getOpacity(), 0);
  EXPECT_EQ(p4().toolInHand(), nullptr);
  EXPECT_EQ(p4().selectedTool(), -1);
  EXPECT_EQ(effects("PARTICLE 1.mp3"), 1);
  EXPECT_FALSE(p4().touchEnabled());
  EXPECT_EQ(p4().currentTool(), 1);
  // The step holds touches for 2.0 s; the wait goes just past it.
  seconds(2.05);
  EXPECT_TRUE(p4().touchEnabled());
  EXPECT_EQ(p4().icon(0)->getPosition(), Vec2(384, 241 - 600));
  EXPECT_EQ(p4().icon(1)->getPosition(), Vec2(384, 241));
}

TEST_F(Phase4Test, TheSprayIsTakenWhereTheScrapeWasThoughItIsHidden) {
  // The returned time is the base for the checks below, since until() takes a moment on the clock
  // and not a length of time.
  double t = playTools(0, 0);
  ASSERT_FALSE(pic("imgTool1Injury")->isVisible());
  pickCurrent();
  tipTo(1, kScrape);
  Sprite* spray = p4().toolInHand();
  EXPECT_EQ(spray, nullptr) << "the spray has left the hand";
  EXPECT_EQ(p4().hitArea(), nullptr);
  EXPECT_EQ(p4().selectedTool(), -1);
  up(kScrape);
  // The one effect counted here is the wipe's own. The spray adds the second between 2.5 s and 2.7
  // s, when its icon is also back from scale 0 to 1.
  until(t + 2.5);
  EXPECT_EQ(p4().icon(1)->getScale(), 0);
  EXPECT_EQ(effects("PARTICLE 1.mp3"), 1);
  until(t + 2.7);
  EXPECT_EQ(p4().icon(1)->getScale(), 1);
  EXPECT_EQ(effects("PARTICLE 1.mp3"), 2);
  until(t + 4.4);
  EXPECT_TRUE(p4().touchEnabled());
  EXPECT_EQ(p4().icon(2)->getPosition(), Vec2(384, 241));
}

// Records what is drawn into render targets: the brush stamps and the copied pictures.
class TargetRecorder : public engine::Renderer {
 public:
  // The texture is kept by name, so a record can still be read after the texture is gone; a quad
  // without a texture gets an empty name.
  struct Quad {
    std::string texture;
    Vec2 centre;
    engine::BlendFunc blend;
  };
  // The recorder makes itself the current renderer, and its destructor leaves none set. It has to
  // be created before the drawing it should see and live until that drawing is over.
  TargetRecorder() { engine::Renderer::setCurrent(this); }
  ~TargetRecorder() override { engine::Renderer::setCurrent(nullptr); }
  void drawQuad(const engine::Texture* tex, const engine::Vertex (&v)[4],
                engine::BlendFunc blend) override {
    // Only quads drawn between a push and its pop are kept; the rest go to no target. The centre
    // is the midpoint of two opposite corners.
    if (depth_ > 0) quads.push_back({tex ? tex->name() : "", (v[0].pos + v[2].pos) * 0.5f, blend});
  }
  void pushTarget(engine::Texture&) override { ++depth_; }
  void popTarget() override { --depth_; }
  void clearTarget(engine::Color4F) override {}
  void flush() override {}
  int drawCalls() const override { return 0; }
  void resetDrawCalls() override {}
  // Brush stamps are told from copied pictures by their blend: a zero source factor adds no
  // colour, and one minus source alpha wipes out what lies below.
  std::vector<Quad> stamps() const {
    std::vector<Quad> out;
    for (const Quad& q : quads)
      if (q.blend == engine::BlendFunc{engine::kZero, engine::kOneMinusSrcAlpha}) out.push_back(q);
    return out;
  }
  std::vector<Quad> quads;

 private:
  int depth_ = 0;
};

// SetUp plays tools 0 and 1, which leaves the scalpel, tool 2, as the next to pick.
class Phase4ScalpelTest : public Phase4Test {
 protected:
  void SetUp() override {
    Phase4Test::SetUp();
    playTools(0, 1);
  }
  // The icon's tag holds the count less one, so -1 means no point passed yet. Completing the step
  // puts it back to -1, so this reads 0 again afterwards.
  int counted() const { return p4().icon(2)->getTag() + 1; }
  // A passed check point is overwritten with (100000, 100000) and stays in the list, so the list
  // keeps its size of eight.
  int passed() const {
    const auto& points = p4().checkPoints();
    return static_cast<int>(std::count(points.begin(), points.end(), Vec2(100000, 100000)));
  }
  // Carries the working end along `tip` waypoints, 5 points a move; after each move the count
  // is the number of points passed, and the step is over exactly when all eight are.
  void paintAlong(const std::vector<Vec2>& tip) {
    Vec2 at = tip.front();
    tipTo(2, at);
    for (size_t i = 1; i < tip.size(); ++i) {
      Vec2 to = tip[i];
      // Adding one keeps each move under 5 points and n above zero. From (241, 340) to (229, 550)
      // is about 210.3 points, which gives 43 moves of about 4.9.
      int n = static_cast<int>(at.distance(to) / 5) + 1;
      for (int k = 1; k <= n && p4().selectedTool() == 2; ++k) {
        tipTo(2, at + (to - at) * (static_cast<float>(k) / n));
        // The move that passes the eighth point empties the hand and resets the tag, so the two
        // counts are compared only while the scalpel is held. A failed ASSERT leaves this helper
        // but not the test that called it.
        if (p4().selectedTool() == 2) {
          ASSERT_EQ(counted(), passed());
          ASSERT_LT(passed(), 8);
        }
      }
      at = to;
    }
  }
};

TEST_F(Phase4ScalpelTest, AFastStrokeStampsOncePerPointOfPathLengthAtTheTipOffset) {
  // The recorder must exist before the pick, because the pick copies the wound's pictures into the
  // canvas.
  TargetRecorder recorder;
  pickCurrent();
  EXPECT_TRUE(p4().isTextureDrawn());
  EXPECT_TRUE(pic("imgTool3Injury")->isVisible());
  EXPECT_FALSE(pic("imgTool3Line")->isVisible());
  std::vector<std::string> copied;
  for (const auto& q : recorder.quads) copied.push_back(q.texture);
  EXPECT_NE(std::find(copied.begin(), copied.end(), "Ph4_Tool_3_line.png"), copied.end())
      << "the cut line is in the copy";

  const Vec2 from(500, 300), to(500, 340);  // well away from the check points
  move(from);
  // Dropping the copy and the first move's stamps leaves only the stroke from `from` to `to`.
  recorder.quads.clear();
  move(to);
  std::vector<TargetRecorder::Quad> stamps = recorder.stamps();
  ASSERT_EQ(stamps.size(), 40u);
  for (size_t i = 0; i < stamps.size(); ++i) {
    // Stamps run back from the new end: stamp 0 is at (500, 340) + (-90, 20) = (410, 360), and
    // stamp 39 at (410, 321), one point short of where the stroke began.
    Vec2 want = to + (from - to) * (static_cast<float>(i) / 40) + Vec2(-90, 20);
    EXPECT_NEAR(stamps[i].centre.x, want.x, 0.01f) << i;
    EXPECT_NEAR(stamps[i].centre.y, want.y, 0.01f) << i;
  }
  recorder.quads.clear();
  move(to);
  EXPECT_TRUE(recorder.stamps().empty()) << "a stroke of length 0 stamps nothing";
}

// The shin painted in several orders: up, down, and from the middle out both ways.
struct Stroke {
  // This becomes the end of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::vector<Vec2> tip;
};

class Phase4ScalpelOrderTest : public Phase4ScalpelTest,
                               public ::testing::WithParamInterface<Stroke> {};

TEST_P(Phase4ScalpelOrderTest, CompletesWhenTheEighthPointIsPassed) {
  pickCurrent();
  paintAlong(GetParam().tip);
  EXPECT_EQ(p4().selectedTool(), -1);
  EXPECT_EQ(p4().toolInHand(), nullptr);
  EXPECT_EQ(p4().icon(2)->getTag(), -1);
  EXPECT_FALSE(p4().isTextureDrawn());
  EXPECT_EQ(p4().currentTool(), 3);
  EXPECT_FALSE(ringShown(0));
  // The tag reaches 7 at the eighth point before it is reset to -1, so only the log still shows
  // it.
  EXPECT_TRUE(logged("imgPanelTool.at(SelectedTool)->getTag()==7"));
  // The line is logged once for each point passed. It reads 7 every time because the list stays at
  // eight entries.
  EXPECT_EQ(countLogged("Dummy_Point.size()-1==7"), 8);
  EXPECT_EQ(passed(), 8) << "the points are not restored";
}

// The strokes that start in the middle go back over points already passed, which must not count
// twice.
INSTANTIATE_TEST_SUITE_P(
    Orders, Phase4ScalpelOrderTest,
    ::testing::Values(Stroke{"Up", {{241, 340}, {229, 550}}},
                      Stroke{"Down", {{229, 550}, {241, 340}}},
                      Stroke{"MiddleUpThenDown", {{236, 437}, {229, 550}, {241, 340}}},
                      Stroke{"MiddleDownThenUp", {{236, 437}, {241, 340}, {229, 550}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Phase4ScalpelTest, ReleasedHalfWayItResumesWhereItStopped) {
  pickCurrent();
  paintAlong({{229, 550}, {235, 450}});
  int before = counted();
  EXPECT_GT(before, 0);
  EXPECT_LT(before, 8);
  up({0, 0});
  EXPECT_TRUE(p4().isTextureDrawn());
  EXPECT_EQ(p4().icon(2)->getScale(), 1);
  EXPECT_FALSE(ringShown(0));
  // An unchanged visit count after the second pick shows that nothing was rendered into the canvas
  // again, so the painted part is kept.
  uint64_t visits = p4().paintCanvas()->visitCount();
  pickCurrent();
  EXPECT_EQ(p4().paintCanvas()->visitCount(), visits) << "the copy is not made again";
  // This point lies on the stretch from y 550 to 450 painted before the release.
  tipTo(2, {229, 523});  // already counted
  EXPECT_EQ(counted(), before);
  paintAlong({{235, 450}, {241, 340}});
  EXPECT_EQ(p4().selectedTool(), -1);
  EXPECT_EQ(p4().currentTool(), 3);
  EXPECT_FALSE(ringShown(0)) << "the ring shown again at the pick is gone with the step";
}

class Phase4HookTest : public Phase4Test {
 protected:
  void SetUp() override {
    Phase4Test::SetUp();
    t0 = playTools(0, 2);
  }
  double t0 = 0;
};

TEST_F(Phase4HookTest, TheLeftSideFirstThenTheRightMirrored) {
  pickCurrent();
  frames(10);
  // Hint 0 serves both sides: the same ring stands at the left target on the first pick and at the
  // right one on the second.
  Sprite* ring = p4().hint(0)->imgHintRound.get();
  EXPECT_EQ(ring->getPosition(), Vec2(139, 466));
  EXPECT_FALSE(p4().toolInHand()->isFlippedX());
  tipTo(3, {139, 466});
  EXPECT_TRUE(pic("imgTool4Left")->isVisible());
  EXPECT_EQ(p4().selectedTool(), -1);
  EXPECT_EQ(p4().icon(3)->getScale(), 1);
  EXPECT_EQ(p4().currentTool(), 3) << "picked again for the other side";
  up({139, 416});
  pickCurrent();
  frames(10);
  EXPECT_EQ(ring->getPosition(), Vec2(329, 473));
  EXPECT_TRUE(p4().toolInHand()->isFlippedX());
  tipTo(3, {329, 473});
  EXPECT_TRUE(pic("imgTool4Right")->isVisible());
  EXPECT_EQ(p4().currentTool(), 4);
}

TEST_F(Phase4HookTest, TheRightSideCompletesTheStepWithoutTheLeft) {
  pickCurrent();
  // Going straight to the right target on the first pick ends the step, so the left hook is not
  // required.
  tipTo(3, {329, 473});
  EXPECT_TRUE(pic("imgTool4Right")->isVisible());
  EXPECT_FALSE(pic("imgTool4Left")->isVisible());
  EXPECT_EQ(p4().currentTool(), 4);
  EXPECT_FALSE(p4().touchEnabled());
  // The results come in stages: by 0.9 s the cut is open and the right hook has moved, by 1.1 s
  // the popup is up, and by 3.1 s touches are back.
  seconds(0.9);
  EXPECT_EQ(pic("imgBonePopup")->getScale(), 0);
  EXPECT_EQ(pic("imgTool3Injury")->getFileName(), "Ph4_Tool_4_Injury3.png") << "the cut is open";
  EXPECT_EQ(pic("imgTool4Right")->getPosition(), Vec2(338, 452));
  seconds(0.2);
  EXPECT_EQ(pic("imgBonePopup")->getScale(), 1);
  EXPECT_EQ(pic("imgBoneDirt", 3)->getScale(), 1);
  seconds(2.0);
  EXPECT_TRUE(p4().touchEnabled());
  EXPECT_EQ(p4().icon(4)->getPosition(), Vec2(384, 241));
}

}  // namespace
}  // namespace phase4test
