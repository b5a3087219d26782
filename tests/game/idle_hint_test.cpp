// The idle hint: the hand shows the gesture due after four quiet seconds, never while a tool is
// carried or input is off, goes at the first touch, and the setting turns it off.
#include <algorithm>

#include "hint_follower.h"
#include "hints/HintAnimation.h"
#include "hints/IdleHint.h"
#include "menus/MainScreen.h"
#include "phase4_fixture.h"
#include "shell/GameSettings.h"
#include "storyboard/Storyboard.h"

namespace {

using engine::Vec2;
using gametest::GameTest;
using hintfollower::Follower;
using phase4test::Phase4Test;

// Checks when the hint hand comes, what it shows and what keeps it away, by stepping game time and
// looking for the hint layer in the running scene. Where the gesture matters, a Follower watches
// one showing, plays it back as touches and leaves its samples to be compared. That playback
// changes the game, so positions needed for the comparison are read first. The storyboard tests
// work on state shared by the whole program and so reset it and clear its directory at their end.
constexpr double kInputOn = 2.0;  // the operation's listeners are registered then

// False both when there is no hint layer and when the layer's hand is hidden.
bool handShown() {
  HintAnimation* h = Follower::hintLayer();
  return h && h->handShown();
}

// Steps until the hand shows; the seconds it took, or -1 after `limit`.
double secondsUntilHand(double limit) {
  // Looks before it steps, so a hand already showing gives 0. A limit of 10 allows 600 frames.
  for (int f = 0; f < limit * 60; ++f) {
    if (handShown()) return f / 60.0;
    engine::Director::getInstance()->mainLoop(1.0f / 60);
  }
  return -1;
}

TEST_F(Phase4Test, TheHandComesFourQuietSecondsAfterInputIsOnAndShowsTheFirstTool) {
  // With a delay of four seconds the two looks fall at 5.9 s and 6.3 s of game time, on either
  // side of the 6 s at which the hand is due.
  until(kInputOn + IdleHint::kDelay - 0.1);
  EXPECT_FALSE(handShown());
  until(kInputOn + IdleHint::kDelay + 0.3);
  ASSERT_TRUE(handShown());
  const Vec2 icon = gametest::worldPosition(p4().icon(0));  // before the gesture uses the tool
  Follower f;
  ASSERT_TRUE(f.followOne(1)) << "it is pressed and lifted in one showing";
  const auto& seen = f.lastShowing();
  // A showing can begin and end with frames in which the hand is not pressed; the first and the
  // last pressed sample are where a finger would go down and lift.
  auto firstPress = std::find_if(seen.begin(), seen.end(), [](auto& s) { return s.pressed; });
  auto lastPress = std::find_if(seen.rbegin(), seen.rend(), [](auto& s) { return s.pressed; });
  ASSERT_NE(firstPress, seen.end());
  // Pressed on the icon, lifted where the wipe's working end lies on the scrape.
  EXPECT_LT(firstPress->world.distance(icon), 1.0f);
  // The working end lies tipOffset away from the point where the tool is held, so the offset is
  // taken off the scrape's place to get the fingertip's.
  EXPECT_LT(lastPress->world.distance(toWorld(Vec2(229, 506) - p4().tipOffset(0))), 12.0f);
}

TEST_F(Phase4Test, WhilePressedTheHandCarriesTheToolAsTheFingerWillAndItsTargetShows) {
  ASSERT_GE(secondsUntilHand(kInputOn + IdleHint::kDelay + 1), 0);
  HintAnimation* h = Follower::hintLayer();
  engine::Sprite* carried = h->imgHintCarried.get();
  ASSERT_NE(carried, nullptr);
  const operation::ToolRow* row = p4().toolRow(0);
  // The first hint's layer is read in each frame below, so a row without hints has to end the test
  // here.
  ASSERT_TRUE(row && !row->hints.empty());
  // A separate sprite of the same picture supplies the texture and the unscaled size to compare
  // with.
  const auto inHand = engine::Sprite::create(row->picture);
  const engine::Size size = inHand->getContentSize();
  // Set once the picture has been seen; without it the loop would pass even if nothing was ever
  // carried.
  bool carriedWhilePressed = false;
  for (int f = 0; f < 4 * 60; ++f) {
    EXPECT_TRUE(ringShown(row->hints.front().layer)) << "the scrape's ring, frame " << f;
    if (carried->isVisible()) {
      EXPECT_TRUE(h->handPressed()) << "frame " << f;
      EXPECT_EQ(carried->getTexture(), inHand->getTexture()) << "the sponge, not its icon";
      // As large as the finger will carry it, its anchor on the fingertip.
      const Vec2 a = carried->convertToWorldSpace({0, 0});
      const Vec2 b = carried->convertToWorldSpace({size.width, size.height});
      // Subtracting the converted origin leaves the scale alone: the design-space width as it
      // appears in the world, free of any offset.
      EXPECT_NEAR(b.x - a.x, toWorld({size.width, 0}).x - toWorld({0, 0}).x, 0.5f);
      EXPECT_NEAR(b.y - a.y, toWorld({0, size.height}).y - toWorld({0, 0}).y, 0.5f);
      const Vec2 anchorAt =
          carried->convertToWorldSpace({row->anchor.x * size.width, row->anchor.y * size.height});
      const Vec2 fingertip = h->convertToWorldSpace(h->imgHintHand->getPosition());
      EXPECT_LT(anchorAt.distance(fingertip), 0.5f) << "frame " << f;
      carriedWhilePressed = true;
    }
    frames(1);
  }
  EXPECT_TRUE(carriedWhilePressed);
  // A touch on an empty place is enough: both the hand and the target's ring must be gone a frame
  // later.
  down({700, 900});
  frames(1);
  EXPECT_FALSE(ringShown(row->hints.front().layer)) << "the hint's ring goes with the hand";
}

TEST_F(Phase4Test, ATouchHidesTheHandAtOnceAndItComesBackAfterFourMoreQuietSeconds) {
  until(kInputOn + IdleHint::kDelay + 0.5);
  ASSERT_TRUE(handShown());
  down({700, 900});
  frames(1);
  EXPECT_FALSE(handShown());
  up({700, 900});
  // The quiet time starts again from the touch and not from the hint before; 0.05 s allows three
  // frames.
  EXPECT_NEAR(secondsUntilHand(10), IdleHint::kDelay, 0.05);
}

TEST_F(Phase4Test, NoHandWhileAToolIsCarriedOrInputIsOff) {
  until(kInputOn + 0.5);
  pickCurrent();
  frames(1);
  ASSERT_NE(p4().toolInHand(), nullptr);
  // Ten seconds is well over the delay, so it is the tool in the hand that keeps the hint away.
  seconds(10);
  EXPECT_FALSE(handShown()) << "a carried tool, held still";
  up(phase4plan::kIcon);
  p4().HoldTouchOFF(8);
  EXPECT_EQ(secondsUntilHand(7.9), -1) << "none while input is off...";
  // Of the 8 s without input 7.9 s have been stepped, so 0.1 s remains and then the four quiet
  // seconds, about 4.1 s from here.
  EXPECT_NEAR(secondsUntilHand(10), 0.1 + IdleHint::kDelay, 0.05) << "...and four seconds after";
}

TEST_F(Phase4Test, NoHandWhileAPopupIsAboutToOpen) {
  until(kInputOn);
  // The pending call alone has to hold the hand back, which would otherwise be due after four
  // seconds, two before the popup opens.
  p4().scheduleOnce([this](float) { p4().openPopup(); }, 6, "openPopup");
  EXPECT_EQ(secondsUntilHand(5.9), -1);
  EXPECT_NEAR(secondsUntilHand(10), 0.1 + IdleHint::kDelay, 0.05);
}

TEST_F(Phase4Test, AfterAStepTheHandWaitsForTheNextIconAndShowsIt) {
  playTools(0, 0);
  ASSERT_GE(secondsUntilHand(20), 0);
  // Nothing may still be moving the icon when the hand appears, or the hand would point at a place
  // the icon is about to leave.
  EXPECT_EQ(p4().icon(1)->getNumberOfRunningActions(), 0u) << "the spray's icon is home";
  Follower f;
  ASSERT_TRUE(f.followOne(1));
  EXPECT_LT(f.lastShowing().front().world.distance(gametest::worldPosition(p4().icon(1))), 1.0f)
      << "the hand first shows on the icon it takes";
}

TEST_F(Phase4Test, AStoryboardPictureShowsTheNextHintsPathForTheFrameItIsTakenFrom) {
  until(kInputOn + 0.5);
  Storyboard::reset();
  Storyboard::setDirectory(tempDir);
  Storyboard::stepDone("Phase4", 0, 0);
  // A time this far ahead makes the picture due at once, however long its step would have it wait.
  // Asking also draws the path for the frame to be taken.
  ASSERT_EQ(Storyboard::due(1e9).size(), 1u);
  engine::Node* path = p4().getChildByName("HintPath");
  ASSERT_NE(path, nullptr);
  // The hand where the finger goes down on the wipe's icon, dots up to the scrape.
  auto* hand = dynamic_cast<engine::Sprite*>(path->getChildren().back().get());
  ASSERT_NE(hand, nullptr);
  EXPECT_LT(hand->getPosition().distance(p4().iconPoint(0)), 1.0f);
  // More than five children means the hand and at least five dots.
  EXPECT_GT(path->getChildrenCount(), 5u);
  Storyboard::due(1e9);
  EXPECT_EQ(p4().getChildByName("HintPath"), nullptr) << "gone once its picture is taken";
  Storyboard::setDirectory("");
  Storyboard::reset();
}

TEST_F(Phase4Test, AStoryboardPictureShowsNoPathWhileTheGameWouldShowNoHint) {
  until(kInputOn + 0.5);
  Storyboard::reset();
  Storyboard::setDirectory(tempDir);
  pick(0);  // a tool in the hand: the game shows no hint now
  Storyboard::stepDone("Phase4", 0, 0);
  // The picture is still due; what is left out is the path.
  ASSERT_EQ(Storyboard::due(1e9).size(), 1u);
  EXPECT_EQ(p4().getChildByName("HintPath"), nullptr);
  Storyboard::setDirectory("");
  Storyboard::reset();
}

TEST_F(Phase4Test, AStepsPictureWaitsUntilTheNextToolHasSettled) {
  Storyboard::reset();
  Storyboard::setDirectory(tempDir);
  playTools(0, 0);
  int frame = 0;
  // Asks with the real game time here, so that the picture's own waiting is tested, and gives up
  // after 8 s or once the storyboard is off.
  for (; frame < 8 * 60 && Storyboard::isOn(); ++frame) {
    std::vector<std::string> due = Storyboard::due(engine::Director::getInstance()->getTime());
    // Leaves before the next step, so the checks below see the very frame the picture is taken
    // from.
    if (!due.empty()) break;
    frames(1);
  }
  EXPECT_EQ(p4().icon(1)->getNumberOfRunningActions(), 0u) << "the spray's icon is home";
  EXPECT_NE(p4().getChildByName("HintPath"), nullptr) << "the next hint's path is drawn";
  Storyboard::setDirectory("");
  Storyboard::reset();
}

TEST_F(GameTest, SwitchedOffThereIsNoHandAnywhere) {
  // Set before the screen starts, so that the screen is built with hints already off.
  gameSettings().idleHints = false;
  start(MainScreen::createScene);
  // There is no hint layer at all, not merely a hidden hand.
  EXPECT_EQ(Follower::hintLayer(), nullptr);
  EXPECT_EQ(secondsUntilHand(30), -1);
}

TEST_F(GameTest, OnTheMainScreenTheHandPressesThePlayButton) {
  start(MainScreen::createScene);
  auto* screen = layer<MainScreen>();
  // The button as the hand finds it; the press it makes plays, and the fade into the levels
  // lets the main screen go before the follower is done.
  const engine::Rect button = screen->imgPlayButton->getBoundingBox();
  const engine::AffineTransform toScreen = screen->worldToNodeTransform();
  Follower f;
  ASSERT_TRUE(f.followOne(2.0 + IdleHint::kDelay + 0.5));
  for (const auto& s : f.lastShowing()) {
    if (!s.pressed) continue;
    // The samples are world points and the box lies in the screen's own coordinates, so each point
    // is converted before the test.
    EXPECT_TRUE(button.containsPoint(toScreen.apply(s.world)));
  }
  EXPECT_TRUE(runUntilScene("LevelScreen", 5)) << "pressing where it pressed plays";
}

TEST_F(GameTest, NoHandWhileTheExitDialogWaitsForAnAnswer) {
  start(MainScreen::createScene);
  seconds(2.1);
  backKey();
  ASSERT_EQ(host.count("showNativeAlert"), 1);
  // The dialog is left unanswered, and ten seconds is more than twice the delay.
  EXPECT_EQ(secondsUntilHand(10), -1);
}

}  // namespace
