// The operation frame's rules, on a small operation of three tools built on it: the first
// seconds, picking and releasing, the touch gate, the two exits, painting strokes, the panel
// hand-over, the end of an operation, and touches that come in an odd order.
#include "engine/core/director.h"
#include "game_test.h"
#include "operation/OperationScene.h"
#include "shell/Globals.h"

namespace {

using engine::Vec2;
using gametest::GameTest;
using operation::OperationScene;

// Tool 0 marks a target and is done when its area reaches it; tool 1 paints over two check
// points; tool 2 ends the operation as soon as it moves.
class TinyOperation : public OperationScene {
 public:
  static constexpr Vec2 kTarget{200, 700};
  TinyOperation()
      : OperationScene(operation::OperationStyle{.name = "TinyOperation", .painting = true}) {}

  Vec2 tip1() const { return {0, 100}; }
  // The first point lies where a stroke that starts on icon 1 puts the area at once; the
  // second only a long stroke to the right reaches.
  Vec2 firstCheckPoint() const { return panel()->nodeToParentTransform().apply(home(1)) + tip1(); }
  using OperationScene::exitWithAd;

 protected:
  void createLayout() override {
    engine::Size win = engine::Director::getInstance()->getWinSize();
    createBackground("Ph1_bg.png");
    createLevelButton({70, win.height - 70 + layoutOffsetY});
    createPanel("Ph1_Panel.png", {win.width / 2, 150 - layoutOffsetY}, 30,
                {{384, 241}, {384, 241}, {384, 241}}, numberedIcons("Ph1_Tool_%d.png", 3, 0));
  }
  void createCheckPoints() override {
    setCheckPoints({firstCheckPoint(), firstCheckPoint() + Vec2(200, 0)});
  }
  std::vector<operation::ToolRow> createTools() override {
    return {
        {.picture = "Ph1_ToolUse_0.png",
         .tip = {0, 100},
         .markers = {{.at = kTarget}, {.at = {500, 500}, .slot = 1}},
         .onMove =
             [this] {
               if (!tipBoxContains(kTarget)) return;
               removeMarkers();
               toolCompleteFeedback(kTarget);
               restTool(kTarget, 1.0f);
               iconBack(0, 0.2f);
               handOver(0, 1.0f);
             }},
        {.picture = "Ph1_ToolUse_6.png",
         .tip = tip1(),
         .paint = operation::PaintDef{
             .copy = [this] { return std::vector<engine::Node*>{imgBackground.get()}; },
             .onDone = [this] { handOver(1, 0.5f); }}},
        {.picture = "Ph1_ToolUse_20.png",
         .onMove =
             [this] {
               removeToolAndArea();
               iconBack(2);
               finishOperation(2, 0.5f);
             }},
    };
  }
};

class FrameTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    inlevel = true;
    auto scene = engine::Scene::create();
    op_ = std::make_shared<TinyOperation>();
    ASSERT_TRUE(op_->init());
    scene->addChild(op_);
    runScene(scene);
  }
  TinyOperation& op() { return *op_; }
  Vec2 world(Vec2 p) { return op().convertToWorldSpace(p); }
  Vec2 iconAt(int tool) { return gametest::worldPosition(op().icon(tool)); }
  void down(Vec2 w) { dispatcher()->touchBegan(0, w); }
  void move(Vec2 w) { dispatcher()->touchMoved(0, w); }
  void up(Vec2 w) { dispatcher()->touchEnded(0, w); }
  // Carries the held tool so that its area (tip offset `tip`) lands on layer point `p`.
  void tipTo(Vec2 p, Vec2 tip) { move(world(p - tip)); }
  void afterRegistration() { seconds(2.0); }

 private:
  engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
  }
  std::shared_ptr<TinyOperation> op_;  // read after the scene has gone, too
};

TEST_F(FrameTest, NothingAnswersInTheFirstTwoSeconds) {
  seconds(1.9);
  down(iconAt(0));
  up(iconAt(0));
  backKey();
  frames(1);
  EXPECT_EQ(op().selectedTool(), -1);
  EXPECT_EQ(effects("other button.mp3"), 0);
  EXPECT_EQ(host.count("showInterstitialAd"), 0);
  frames(7);  // now past 2.0 s
  down(iconAt(0));
  EXPECT_EQ(op().selectedTool(), 0);
  EXPECT_EQ(effects("other button.mp3"), 1);
}

TEST_F(FrameTest, APickCarriesThePictureAndAreaAndShowsTheMarkers) {
  afterRegistration();
  down(iconAt(0));
  ASSERT_NE(op().toolInHand(), nullptr);
  ASSERT_NE(op().hitArea(), nullptr);
  EXPECT_FALSE(op().hitArea()->isVisible());
  EXPECT_FLOAT_EQ(op().hitArea()->getScaleX(), 0.3f);
  EXPECT_EQ(op().hitArea()->getLocalZOrder(), 50);
  EXPECT_EQ(op().toolInHand()->getLocalZOrder(), 50);
  EXPECT_FLOAT_EQ(op().icon(0)->getScaleX(), 0);
  ASSERT_NE(op().marker(0), nullptr);
  ASSERT_NE(op().marker(1), nullptr);
  EXPECT_EQ(op().marker(0)->getPosition(), TinyOperation::kTarget);
  move(world({300, 300}));
  EXPECT_EQ(op().toolInHand()->getPosition(), Vec2(300, 300));
  EXPECT_EQ(op().hitArea()->getPosition(), Vec2(300, 400));
}

TEST_F(FrameTest, ReleaseAnywherePutsTheIconBackAndTakesPictureAndMarkersAway) {
  afterRegistration();
  for (Vec2 at : {Vec2(600, 900), Vec2(5, 5), iconAt(0)}) {
    down(iconAt(0));
    move(world({300, 300}));
    up(at);
    EXPECT_EQ(op().selectedTool(), -1);
    EXPECT_EQ(op().toolInHand(), nullptr);
    EXPECT_EQ(op().hitArea(), nullptr);
    EXPECT_EQ(op().marker(0), nullptr);
    EXPECT_EQ(op().marker(1), nullptr);
    EXPECT_FLOAT_EQ(op().icon(0)->getScaleX(), 1);
    EXPECT_EQ(op().icon(0)->getNumberOfRunningActions(), 0u);  // no fly-back
  }
  EXPECT_TRUE(logged("Vec2("));
}

TEST_F(FrameTest, TheLastHoldWinsEvenWhenItIsShorter) {
  afterRegistration();
  op().HoldTouchOFF(1.5f);
  op().HoldTouchOFF(0.5f);
  EXPECT_FALSE(op().touchEnabled());
  seconds(0.45);
  EXPECT_FALSE(op().touchEnabled());
  seconds(0.05);
  frames(1);
  EXPECT_TRUE(op().touchEnabled());
  op().HoldTouchOFF(0.5f);
  op().HoldTouchOFF(1.5f);
  seconds(1.0);
  EXPECT_FALSE(op().touchEnabled());
  seconds(0.5);
  frames(1);
  EXPECT_TRUE(op().touchEnabled());
}

TEST_F(FrameTest, ADoneStepHandsThePanelOverAndTheNextIconArrives) {
  afterRegistration();
  down(iconAt(0));
  tipTo(TinyOperation::kTarget, {0, 100});
  EXPECT_EQ(op().selectedTool(), -1);
  EXPECT_EQ(op().hitArea(), nullptr);
  EXPECT_EQ(effects("PARTICLE 1.mp3"), 1);
  EXPECT_EQ(op().currentTool(), 1);
  seconds(0.9);
  EXPECT_EQ(op().icon(0)->getPosition(), op().home(0));  // the wait before the sink
  EXPECT_EQ(op().icon(1)->getPosition(), op().home(1) + Vec2(600, 0));
  seconds(0.7);
  EXPECT_EQ(op().icon(0)->getPosition(), op().home(0) - Vec2(0, 600));
  EXPECT_EQ(op().icon(1)->getPosition(), op().home(1));
  EXPECT_FLOAT_EQ(op().icon(0)->getScaleX(), 1);
}

TEST_F(FrameTest, TheBackKeyLeavesAtOnceWithAnAdEvenDuringAnAnimation) {
  afterRegistration();
  down(iconAt(0));
  tipTo(TinyOperation::kTarget, {0, 100});  // the hold and the hand-over are running
  backKey();
  EXPECT_EQ(host.count("showInterstitialAd"), 1);
  EXPECT_FALSE(op().touchEnabled());
  EXPECT_TRUE(runUntilScene("LevelScreen", 2));
  EXPECT_EQ(host.count("showInterstitialAd"), 1);
}

TEST_F(FrameTest, TheLevelButtonBouncesThenLeavesWithAnAd) {
  afterRegistration();
  engine::Sprite* button = op().levelButton();
  down(gametest::worldPosition(button));
  EXPECT_EQ(effects("other button.mp3"), 1);
  EXPECT_FALSE(op().touchEnabled());
  seconds(0.2);
  EXPECT_NEAR(button->getScaleX(), 0.9f, 0.01f);
  EXPECT_EQ(host.count("showInterstitialAd"), 0);
  frames(13);
  EXPECT_EQ(host.count("showInterstitialAd"), 1);
  backKey();  // a second way out changes nothing once the scene is leaving
  op().exitWithAd();
  EXPECT_EQ(host.count("showInterstitialAd"), 1);
  EXPECT_TRUE(runUntilScene("LevelScreen", 2));
}

TEST_F(FrameTest, AStrokeStampsOneBrushPerPointOfLengthAndNoneWhenStill) {
  afterRegistration();
  down(iconAt(0));
  tipTo(TinyOperation::kTarget, {0, 100});
  seconds(2.0);
  down(iconAt(1));
  ASSERT_EQ(op().selectedTool(), 1);
  EXPECT_TRUE(op().isTextureDrawn());
  engine::RenderTexture* canvas = op().paintCanvas();
  ASSERT_NE(canvas, nullptr);
  uint64_t copied = canvas->visitCount();
  move(iconAt(1));  // no length: no stamp, and the point under the area still counts
  EXPECT_EQ(canvas->visitCount(), copied);
  EXPECT_EQ(op().checkPoints()[0], OperationScene::kSentinel);
  EXPECT_EQ(op().icon(1)->getTag(), 0);
  move(iconAt(1) + Vec2(40, 0));
  EXPECT_EQ(canvas->visitCount(), copied + 40);
}

TEST_F(FrameTest, AFinishedPaintingGivesThePointsBackAndClearsTheCount) {
  afterRegistration();
  down(iconAt(0));
  tipTo(TinyOperation::kTarget, {0, 100});
  seconds(2.0);
  const std::vector<Vec2> start = op().checkPoints();
  down(iconAt(1));
  move(iconAt(1));
  move(iconAt(1) + Vec2(200, 0));  // the second point: the step is done
  EXPECT_EQ(op().checkPoints(), start);
  EXPECT_EQ(op().icon(1)->getTag(), -1);
  EXPECT_FALSE(op().isTextureDrawn());
  EXPECT_EQ(op().toolInHand(), nullptr);
  EXPECT_FALSE(op().touchEnabled());  // a painting step holds touches for 1.5 s
}

TEST_F(FrameTest, TheLastStepEndsWithARoundFadeAndNoAd) {
  afterRegistration();
  down(iconAt(0));
  tipTo(TinyOperation::kTarget, {0, 100});
  seconds(2.0);
  down(iconAt(1));
  move(iconAt(1));
  move(iconAt(1) + Vec2(200, 0));
  seconds(2.0);
  down(iconAt(2));
  move(iconAt(2) + Vec2(0, 10));
  seconds(1.1);
  EXPECT_EQ(effects("PARTICLE.mp3"), 1);
  EXPECT_NE(op().levelButton()->getActionByTag(5556), nullptr);  // it pulses
  EXPECT_TRUE(runUntilScene("LevelScreen", 2));
  EXPECT_EQ(host.count("showInterstitialAd"), 0);
}

TEST_F(FrameTest, OnlyTheCurrentIconCanBePicked) {
  afterRegistration();
  // The next icon waits outside the window; a touch there (a script can send one) is ignored.
  down(gametest::worldPosition(op().icon(1)));
  up(gametest::worldPosition(op().icon(1)));
  EXPECT_EQ(op().selectedTool(), -1);
  down(iconAt(0));
  tipTo(TinyOperation::kTarget, {0, 100});
  up(iconAt(0));
  seconds(0.5);  // icon 0 is back at full size in the panel, waiting to sink
  ASSERT_FLOAT_EQ(op().icon(0)->getScaleX(), 1);
  down(iconAt(0));
  EXPECT_EQ(op().selectedTool(), -1);
  up(iconAt(0));
  seconds(1.1);
  down(iconAt(1));
  EXPECT_EQ(op().selectedTool(), 1);
}

TEST_F(FrameTest, ATouchThatNeverEndedLetsGoOfItsToolWhenTheNextBegins) {
  afterRegistration();
  down(iconAt(0));
  move(world({300, 300}));
  down(world({600, 900}));  // the end of the first touch was lost
  EXPECT_EQ(op().selectedTool(), -1);
  EXPECT_EQ(op().toolInHand(), nullptr);
  EXPECT_FLOAT_EQ(op().icon(0)->getScaleX(), 1);
}

}  // namespace
