// The scene helpers and the custom actions: factories, the pulse and tap effects, formatted
// names, picture swaps, z-order and tag changes, sounds, and the round fade.
#include <algorithm>

#include "actions/ImageChange.h"
#include "actions/SoundAction.h"
#include "actions/TagChange.h"
#include "actions/TransitionRoundFade.h"
#include "actions/ZorderGlobal.h"
#include "actions/ZorderLocal.h"
#include "engine/actions/actions.h"
#include "engine/scene/label.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "game_test.h"
#include "shell/Globals.h"
#include "shell/SceneHelpers.h"

using namespace engine;
using gametest::GameTest;

namespace {

// Runs the scene helpers and the small actions on a live scene, steps game time and reads back
// node state, effect counts and log lines. SetUp starts a scene with one empty layer, which is the
// parent for the sprites, labels and bursts made here. The timing tests look shortly before and
// shortly after the moment a change is due, so the steps and the checks between them depend on
// their order. The round fade test goes further and replaces the fixture's own scene.
class HelpersTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    scene = runScene();
    layer = Layer::create();
    scene->addChild(layer);
  }
  // Shared ownership lets the round fade test go on asking this scene about its state after the
  // director has let it go.
  std::shared_ptr<Scene> scene;
  std::shared_ptr<Layer> layer;
};

TEST_F(HelpersTest, CreateSpriteAddsAtItsZAndScalesOnlyUnderALayer) {
  auto a = createSprite(layer.get(), "MS_play.png", {10, 20}, 3);
  EXPECT_EQ(a->getParent(), layer.get());
  EXPECT_EQ(a->getLocalZOrder(), 3);
  EXPECT_EQ(a->getPosition(), Vec2(10, 20));
  EXPECT_FLOAT_EQ(a->getScaleX(), 1.0f);

  // The parent is doubled before the child is made, so a child that took over or made up for its
  // parent's scale would not read 1.
  a->setScale(2);
  auto child = createSprite(a.get(), a->getTexture(), 5, 6, 4);
  EXPECT_EQ(child->getParent(), a.get());
  EXPECT_EQ(child->getLocalZOrder(), 4);
  EXPECT_FLOAT_EQ(child->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(a->getScaleX(), 2.0f);
}

TEST_F(HelpersTest, LabelsAreAnchoredTaggedAndInFront) {
  auto label = createLabelSystem(layer.get(), "42", "Arial", 100, 200, 30, {255, 0, 0}, 7);
  EXPECT_EQ(label->getString(), "42");
  EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.7f));
  EXPECT_EQ(label->getPosition(), Vec2(100, 200));
  EXPECT_EQ(label->getTag(), 7);
  // No z is passed to the factory: the label comes out at 1, in front of siblings at the default
  // 0.
  EXPECT_EQ(label->getLocalZOrder(), 1);
  EXPECT_EQ(label->getColor(), (Color3B{255, 0, 0}));
  EXPECT_FLOAT_EQ(label->getSystemFontSize(), 30);
}

TEST_F(HelpersTest, BurstsPraiseOnlyDuringAnOperationOneClipAtATimeAndOneWaits) {
  // Sums the plays of six clips, so the test does not depend on which of them a burst picks.
  auto praise = [this] {
    int n = 0;
    for (const char* clip : {"fantastic.mp3", "Good Job.mp3", "Nice.mp3", "Osm.mp3",
                             "verry good.mp3", "well done.mp3"})
      n += effects(clip);
    return n;
  };
  // These bursts come before inlevel is set. They must be silent and also leave no clip waiting,
  // which would raise the counts further down.
  for (int i = 0; i < 3; ++i)
    AddParticle(layer.get(), "ToolCompleteParticle.plist", {1, 1}, false, true, 15);
  EXPECT_EQ(praise(), 0);
  // From here the first burst speaks, the second one's clip waits and the third one's is dropped.
  inlevel = true;
  for (int i = 0; i < 3; ++i)
    AddParticle(layer.get(), "ToolCompleteParticle.plist", {1, 1}, false, true, 15);
  EXPECT_EQ(praise(), 1) << "one clip at a time: bursts together do not speak over each other";
  // This wait and the next one bracket the spacing between clips: nothing new at 1.35 s, the
  // waiting clip by 1.45 s.
  seconds(1.35);
  EXPECT_EQ(praise(), 1) << "the first clip may still be playing";
  seconds(0.1);
  EXPECT_EQ(praise(), 2) << "the second burst's clip, kept waiting, speaks when the first ends";
  // The second clip started by 1.45 s, so at 2.95 s another full spacing has passed. A third clip
  // in the queue would have been heard by now, and the next burst is free to speak at once.
  seconds(1.5);
  EXPECT_EQ(praise(), 2) << "the third burst had nothing to wait for: one clip waits at most";
  AddParticle(layer.get(), "ToolCompleteParticle.plist", {1, 1}, false, true, 15);
  EXPECT_EQ(praise(), 3) << "a burst after the spacing speaks at once";
}

TEST_F(HelpersTest, ABurstStoppedAtOnceRemovesItselfWhenDone) {
  auto burst = AddParticle(layer.get(), "ToolCompleteParticle.plist", {300, 300}, true, true, 15);
  // The handle watches the burst without owning it, so it turns empty when the last owner lets go.
  Handle<ParticleSystem> watch = burst;
  EXPECT_EQ(burst->getParent(), layer.get());
  EXPECT_EQ(burst->getLocalZOrder(), 15);
  EXPECT_EQ(burst->getPosition(), Vec2(300, 300));
  EXPECT_FALSE(burst->isActive());
  EXPECT_TRUE(burst->isAutoRemoveOnFinish());
  // Leaves the layer as the owner. With this reference still held, the burst would outlive its
  // removal and the handle would not turn empty.
  burst.reset();
  seconds(10);
  EXPECT_FALSE(watch);

  // Differs from the burst above in the second flag alone, and so is still in its layer after the
  // same ten seconds.
  auto kept = AddParticle(layer.get(), "ToolCompleteParticle.plist", {300, 300}, true, false, 15);
  seconds(10);
  EXPECT_EQ(kept->getParent(), layer.get());
}

TEST_F(HelpersTest, FormattedNamesTakeOneInt) {
  EXPECT_EQ(getFormatedString("Ph3_Tool_%d.png", 12), "Ph3_Tool_12.png");
  EXPECT_EQ(getFormatedString("LS_Level_%d.png", 3), "LS_Level_3.png");
  // The doubled percent sign becomes one literal sign and is not counted as a conversion; the
  // width in %02d is honoured, so 7 gives 07.
  EXPECT_EQ(getFormatedString("100%% %02d", 7), "100% 07");
  // Anything but one int conversion is used as it is, after one line.
  for (const char* bad : {"%s.png", "no number", "%d_%d.png", "%ld", "50%"}) {
    // Emptied for each format, so that the single line counted below belongs to this one.
    lines.clear();
    EXPECT_EQ(getFormatedString(bad, 1), bad);
    EXPECT_EQ(countLogged("getFormatedString"), 1) << bad;
  }
}

TEST_F(HelpersTest, TapSoundPlaysTheButtonSound) {
  TapSound();
  EXPECT_EQ(effects("other button.mp3"), 1);
}

TEST_F(HelpersTest, TapEffectSwellsAndSettles) {
  auto s = createSprite(layer.get(), "MS_play.png", {100, 100}, 1);
  TapEffect(s.get());
  // Keeps the largest scale over 24 frames, 0.4 s, so the test need not know the exact frame at
  // which the swell is highest.
  float peak = 0;
  for (int i = 0; i < 24; ++i) {
    frames(1);
    peak = std::max(peak, s->getScale());
  }
  EXPECT_GT(peak, 1.09f);
  // Half a second after the tap the effect must be over, with the scale back where it began and no
  // action left on the sprite.
  seconds(0.1);
  EXPECT_FLOAT_EQ(s->getScale(), 1.0f);
  EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
}

TEST_F(HelpersTest, ScaleInOutWithADelayStartsOnce) {
  auto s = createSprite(layer.get(), "MS_play.png", {100, 100}, 1);
  s->setScale(0.5f);
  ScaleInOutEffect(s.get(), 0.2f);
  // The repeated call must not add a second pulse, or two actions would write the same scale in
  // every frame.
  ScaleInOutEffect(s.get(), 0.2f);
  EXPECT_EQ(s->getNumberOfRunningActions(), 1u);
  ASSERT_NE(s->getActionByTag(kScaleInOutTag), nullptr);
  // The delay of 0.2 s and half a pulse of 0.5 s take the scale from 0.5 up to 0.6; the other half
  // brings it back.
  seconds(0.2 + 0.5);
  EXPECT_NEAR(s->getScaleX(), 0.6f, 0.01f);
  seconds(0.5);
  EXPECT_NEAR(s->getScaleX(), 0.5f, 0.01f);
}

TEST_F(HelpersTest, ScaleInOutWithoutADelayPulsesAroundTheDesignScale) {
  auto s = createSprite(layer.get(), "MS_play.png", {100, 100}, 1);
  ScaleInOutEffect(s.get());
  ASSERT_NE(s->getActionByTag(kScaleInOutTag), nullptr);
  seconds(0.5);
  EXPECT_NEAR(s->getScale(), 1.1f, 0.01f);
  seconds(0.5);
  EXPECT_NEAR(s->getScale(), 1.0f, 0.01f);
}

TEST_F(HelpersTest, ImageChangesSwapThePictureAtTheirEnd) {
  auto s = createSprite(layer.get(), "MS_Char1.png", {100, 100}, 1);
  s->runAction(Sequence::create(ImageChange::create("MS_Char2.png", 0.1f),
                                ImageChange::create("MS_Char1.png", 0.1f)));
  // 0.1 s is six frames, so after five the old picture must still be up: the swap comes at the end
  // of the duration, not at its start.
  frames(5);
  EXPECT_EQ(s->getFileName(), "MS_Char1.png");
  frames(2);  // 0.1 s, one frame of slack
  EXPECT_EQ(s->getFileName(), "MS_Char2.png");
  // Thirteen frames in all, one past the end of the second change at 0.2 s, or frame 12.
  frames(6);
  EXPECT_EQ(s->getFileName(), "MS_Char1.png");
}

TEST_F(HelpersTest, AnImageChangeWithoutADurationSwapsOnTheNextFrame) {
  auto s = createSprite(layer.get(), "MS_Char1.png", {100, 100}, 1);
  auto change = ImageChange::create("MS_Char2.png");
  EXPECT_EQ(change->getDuration(), 0.0f);
  s->runAction(change);
  frames(2);
  EXPECT_EQ(s->getFileName(), "MS_Char2.png");
  // The copy is made after the original has run, and still carries the file name.
  auto copy = std::static_pointer_cast<ImageChange>(change->clone());
  EXPECT_EQ(copy->getFileName(), "MS_Char2.png");
}

TEST_F(HelpersTest, ValueActionsSetTheirValueWhenTheyStart) {
  auto a = createSprite(layer.get(), "MS_play.png", {100, 100}, 1);
  auto b = createSprite(layer.get(), "MS_play.png", {100, 100}, 2);
  // The three value actions take no time of their own, so they run together when the delay ends at
  // 1.0 s. The looks at 0.9 s and 1.1 s lie on either side of that.
  a->runAction(Sequence::create(DelayTime::create(1.0f), ZorderLocal::create(5),
                                TagChange::create(42), ZorderGlobal::create(3)));
  seconds(0.9);
  EXPECT_EQ(a->getLocalZOrder(), 1);
  // The last sorted child is drawn in front: b with z 2 over a with z 1, until a moves to z 5.
  EXPECT_EQ(layer->sortedChildren().back(), b);
  seconds(0.2);
  EXPECT_EQ(a->getLocalZOrder(), 5);
  EXPECT_EQ(layer->sortedChildren().back(), a);
  EXPECT_EQ(a->getTag(), 42);
  EXPECT_FLOAT_EQ(a->getGlobalZOrder(), 3.0f);
}

TEST_F(HelpersTest, SoundActionStopsItsEffectWhenItStops) {
  auto s = createSprite(layer.get(), "MS_play.png", {100, 100}, 1);
  auto sound = SoundAction::create("tool entry.mp3", 0.5f, 1);
  s->runAction(sound);
  frames(1);
  EXPECT_EQ(effects("tool entry.mp3"), 1);
  // getID is the playing effect's number, known once the action has started, and the stop line in
  // the log must name the same one. getIDD gives back the last argument of create.
  EXPECT_NE(sound->getID(), 0u);
  EXPECT_EQ(sound->getIDD(), 1);
  seconds(0.5);
  EXPECT_TRUE(logged("audio: stop effect " + std::to_string(sound->getID())));
  EXPECT_EQ(sound->reverse()->getFileName(), "tool entry.mp3");
}

TEST_F(HelpersTest, RoundFadeClosesSwapsAtTheMiddleAndOpens) {
  auto next = Scene::create();
  auto marker = Layer::create();
  marker->setName("Next");
  next->addChild(marker);
  Director::getInstance()->replaceScene(TransitionRoundFade::create(1.0f, next));
  // One frame makes the transition the running scene, so that it can be reached through the
  // director.
  frames(1);
  auto* fade = dynamic_cast<TransitionRoundFade*>(Director::getInstance()->getRunningScene());
  ASSERT_NE(fade, nullptr);
  // The ring is found by its type among the fade's children, as the fade is not asked for it by
  // name.
  Sprite* ring = nullptr;
  for (auto& c : fade->getChildren())
    if (auto* s = dynamic_cast<Sprite*>(c.get())) ring = s;
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->getFileName(), "RoundFade.png");
  EXPECT_EQ(ring->getPosition(), Vec2(384, 512));
  EXPECT_EQ(ring->getLocalZOrder(), 2);
  // The ring begins about 17 times its size; the tolerance leaves room for what the first frame
  // has already closed.
  EXPECT_NEAR(ring->getScale(), 17.0f, 0.6f);
  EXPECT_FALSE(next->isVisible());
  // Still short of the middle of the 1 s fade. The next 0.1 s crosses 0.5 s, where the new scene
  // is shown and the old one taken away.
  seconds(0.45);
  EXPECT_FALSE(next->isVisible());
  seconds(0.1);
  EXPECT_NEAR(ring->getScale(), 1.0f, 2.0f);
  EXPECT_TRUE(next->isVisible());
  EXPECT_FALSE(scene->isVisible());
  // Hidden for good: it goes at the swap, not when the ring has opened.
  EXPECT_FALSE(scene->isRunning());
  EXPECT_EQ(scene->getParent(), nullptr);
  // Touches stay off past the swap, until the ring has opened and the next scene itself is
  // running.
  EXPECT_FALSE(Director::getInstance()->getEventDispatcher()->isEnabled());
  seconds(0.5);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), next.get());
  EXPECT_TRUE(Director::getInstance()->getEventDispatcher()->isEnabled());
}

}  // namespace
