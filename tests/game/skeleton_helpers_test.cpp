// The skeleton helpers on the sample skeleton: a sprite following a bone by its three flags,
// the two actions on track 0, and the free functions with their log lines.
#include "engine/actions/actions.h"
#include "engine/io/file_utils.h"
#include "engine/random.h"
#include "skeleton/SkeletonActions.h"
#include "skeleton/SkeletonFunctions.h"
#include "skeleton/SkeletonSprite.h"
#include "test_support.h"

using namespace engine;

namespace {

// Runs the skeleton helpers against a doctor skeleton loaded from the asset pack and placed in a
// running scene. SetUp builds both anew for each test, so a test may hide slots or switch
// animations without affecting the next. Where a result depends on an update, the test steps
// frames before it checks. Expectations for a following sprite are computed from the bone's
// current world values and the offsets given to AttachBone.
class SkeletonHelpersTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Must come before the skeleton is created: its file is named without a folder and is looked
    // up under this root.
    FileUtils::getInstance()->setDefaultResourceRoot(std::string(PS_SOURCE_DIR) + "/assets/DATA");
    scene = runScene();
    doctor = createSkeletonAnimation("Skeleton_Doctor.json", 1, {384, 200}, 3, scene.get());
  }
  std::shared_ptr<Scene> scene;
  std::shared_ptr<SkeletonNode> doctor;
};

TEST_F(SkeletonHelpersTest, CreatingPutsTheSkeletonIntoItsParent) {
  ASSERT_EQ(doctor->getParent(), scene.get());
  EXPECT_EQ(doctor->getLocalZOrder(), 3);
  EXPECT_EQ(doctor->getPosition(), Vec2(384, 200));
  EXPECT_EQ(doctor->getBones().size(), 3u);
}

struct Follow {
  bool scale, rotation, position;
};

TEST_F(SkeletonHelpersTest, TheSpriteFollowsTheBoneByEachFlag) {
  const Follow cases[] = {{true, true, true},
                          {true, false, false},
                          {false, true, false},
                          {false, false, true},
                          {false, false, false}};
  for (const Follow& c : cases) {
    // Setting the wave again restarts it, so 18 frames later the arm is at the same angle in every
    // case instead of running on from the previous one.
    doctor->setAnimation(0, "wave", true);
    auto hand = SkeletonSprite::create("Skeleton_Arm.png", doctor.get());
    doctor->addChild(hand);
    // These starting values differ from what the bone would give, so a flag that is off shows as a
    // value left alone.
    hand->setPosition({-1, -1});
    hand->setRotation(7);
    hand->setScale(0.5f);
    hand->CanUpdateScaling(c.scale);
    hand->CanUpdateRotation(c.rotation);
    hand->CanUpdatePosition(c.position);
    hand->AttachBone("arm", 4, 6, 10, 0.25f, 0.5f);
    frames(18);  // 0.3 s into the wave: the arm turned 35 degrees clockwise
    const auto* arm = doctor->findBone("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_NEAR(arm->worldRotation, -35, 1.5);
    if (c.scale) {
      EXPECT_FLOAT_EQ(hand->getScaleX(), arm->worldScaleX + 0.25f);
      EXPECT_FLOAT_EQ(hand->getScaleY(), arm->worldScaleY + 0.5f);
    } else {
      EXPECT_FLOAT_EQ(hand->getScaleX(), 0.5f);
    }
    // Bone angles grow counterclockwise and sprite angles clockwise, so the bone's angle is
    // subtracted from the offset: about 10 - (-35) = 45 degrees.
    EXPECT_FLOAT_EQ(hand->getRotation(), c.rotation ? 10 - arm->worldRotation : 7);
    EXPECT_EQ(hand->getPosition(),
              c.position ? Vec2(arm->worldX + 4, arm->worldY + 6) : Vec2(-1, -1));
    // The doctor is shared by all the cases, so each sprite is taken off before the next is added.
    hand->removeFromParent();
  }
}

TEST_F(SkeletonHelpersTest, APartOfThePictureSetsTheSizeAndStaysInsideIt) {
  auto part = SkeletonSprite::create("Skeleton_Arm.png", Rect{10, 20, 30, 40}, doctor.get());
  EXPECT_EQ(part->getContentSize(), Size(30, 40));
  // From x 50 only 64 - 50 = 14 pixels remain, and from y 100 only 150 - 100 = 50, so 90 x 90 is
  // cut down.
  auto clamped = SkeletonSprite::create("Skeleton_Arm.png", Rect{50, 100, 90, 90}, doctor.get());
  EXPECT_EQ(clamped->getContentSize(), Size(14, 50)) << "the picture is 64 x 150";
}

TEST_F(SkeletonHelpersTest, BadNamesAreLoggedAsTheyAlwaysWere) {
  // An empty name is logged but still yields a sprite, which the checks below go on using.
  auto noFile = SkeletonSprite::create("", doctor.get());
  EXPECT_TRUE(logged("Invalid filename for sprite"));
  noFile->AttachBone("tail");
  EXPECT_TRUE(logged("Argument must be non-NULL, Can not find Bone"));
  EXPECT_EQ(noFile->GetBone(), nullptr);
  noFile->ExcludedAnimationInList("moonwalk");
  EXPECT_TRUE(logged("Invalid Animation Name"));
  EXPECT_EQ(noFile->excludedAnimations().size(), 1u);  // kept all the same
}

TEST_F(SkeletonHelpersTest, AnExcludedAnimationHidesTheSpriteUnlessItsVisibilityIsForced) {
  auto hand = SkeletonSprite::create("Skeleton_Arm.png", doctor.get());
  doctor->addChild(hand);
  hand->AttachBone("arm");
  hand->ExcludedAnimationInList("tap_jump");
  doctor->setAnimation(0, "wave", true);
  frames(1);
  EXPECT_TRUE(hand->isVisible());
  doctor->setAnimation(0, "tap_jump", false);
  // The sprite reacts to the new animation during an update, so a frame must pass before its
  // visibility is read.
  frames(1);
  EXPECT_FALSE(hand->isVisible());
  hand->SetForcedVisibility(true);
  frames(1);
  EXPECT_TRUE(hand->isVisible());
}

TEST_F(SkeletonHelpersTest, TheActionsSetAndQueueOnTrackZeroWhereTheSequenceReachesThem) {
  // The wave does not loop, so the queued animation can take over when it ends; queuing alone
  // leaves the wave running.
  doctor->runAction(Sequence::create(SetAnimation::create(doctor.get(), "wave", false),
                                     AddAnimation::create(doctor.get(), "tap_jump", true)));
  frames(1);
  EXPECT_TRUE(CompareRunningAnimation(doctor.get(), "wave"));
  EXPECT_FALSE(CompareRunningAnimation(doctor.get(), "tap_jump"));
  seconds(1.3);  // the wave (1.2 s) has played through once
  EXPECT_TRUE(CompareRunningAnimation(doctor.get(), "tap_jump"));
  seconds(2);
  EXPECT_TRUE(CompareRunningAnimation(doctor.get(), "tap_jump")) << "it loops";
}

TEST_F(SkeletonHelpersTest, SlotsAreHiddenAndShownByNameOrByPartOfIt) {
  HideSlot(doctor.get(), "arm");
  EXPECT_FLOAT_EQ(doctor->findSlot("arm")->alpha, 0);
  ShowSlot(doctor.get(), "arm");
  EXPECT_FLOAT_EQ(doctor->findSlot("arm")->alpha, 1);
  HideSlot(doctor.get(), "no such slot");  // nothing happens
  HideSlotSubStr(doctor.get(), "o");       // "body" only
  EXPECT_FLOAT_EQ(doctor->findSlot("body")->alpha, 0);
  EXPECT_FLOAT_EQ(doctor->findSlot("arm")->alpha, 1);
  EXPECT_TRUE(logged("HideSlotSubStr: hiding slot body"));
  ShowSlotSubStr(doctor.get(), "");
  // Two lines although only the body was hidden: a matching slot is logged even if it was already
  // showing.
  EXPECT_EQ(countLogged("ShowSlotSubStr: showing slot"), 2);
  EXPECT_FLOAT_EQ(doctor->findSlot("body")->alpha, 1);
}

TEST_F(SkeletonHelpersTest, TapAnimationsAndDurations) {
  seedRandom(7);
  EXPECT_EQ(GetRandomTapAnimation(doctor.get()), "tap_jump");
  auto plain = SkeletonNode::createWithData(
      parseSkeletonData(R"({"bones": [{"name": "r"}], "animations": [{"name": "idle"}]})", "x"));
  // A skeleton without a tap animation and a null skeleton give the same marker string.
  EXPECT_EQ(GetRandomTapAnimation(plain.get()), "NOTFOUND");
  EXPECT_EQ(GetRandomTapAnimation(nullptr), "NOTFOUND");
  EXPECT_FLOAT_EQ(GetAnimationDuration(doctor.get(), "wave"), 1.2f);
  EXPECT_FLOAT_EQ(GetAnimationDuration(doctor.get(), "nothing"), 0);
}

TEST_F(SkeletonHelpersTest, TheListingsNameEveryPart) {
  PrintAllAnimation(doctor.get());
  PrintAllSlots(doctor.get());
  PrintAllBones(doctor.get());
  PrintAllBonesPosition(doctor.get());
  EXPECT_TRUE(logged("animation: wave (1.200 s)"));
  EXPECT_TRUE(logged("slot: body (alpha 1.00)"));
  // Three bones listed twice: the names and the positions both log lines that begin with "bone: ".
  EXPECT_EQ(countLogged("bone: "), 6);
  EXPECT_TRUE(logged("bone: arm at (62.0, 160.0)"));
}

}  // namespace
