// Phase3's last steps: the magnifier opens the insect popup, the insects are squashed, the
// bottle fills the spoon, the spoon gives the medicine, and the boy's final picture ends it.
#include "engine/actions/actions.h"
#include "hints/HintAnimation.h"
#include "phase3/Phase3.h"
#include "shell/SceneHelpers.h"
#include "shell/ScreenClass.h"

using namespace engine;

namespace {
const Rect kInsectSpot{374, 421, 50, 50};
const Rect kSpoonUnderBottle{260, 171, 50, 50};
const Rect kMouth{360, 800, 100, 100};
constexpr int kLiquidTag = 11;
constexpr int kFinalTag = 1234;
constexpr float kBeforeFinal = 2.0f;
constexpr float kFinalShown = 1.5f;
}  // namespace

// --- tool 11

void Phase3::magnifierRule() {
  if (!tipBoxIntersects(kInsectSpot)) return;
  const int tool = SelectedTool;
  hideRing(0);
  openInsectPopup();
  removeToolAndArea();
  iconBack(tool);
  handOver(tool, 0.5f);
}

// --- the insects: a touch on one that is still there squashes it

void Phase3::squashInsects() {
  Sprite* popup = imgInsectPopup.get();
  if (!popup) return;
  for (auto& h : imgInsects) {
    Sprite* bug = h.get();
    if (!bug || bug->getOpacity() != 255 || !bug->getBoundingBox().containsPoint(inSpaceOf(*bug)))
      continue;
    bug->setOpacity(254);  // already fading: a second touch in the same frame must not count
    bug->runAction(FadeOut::create(0.2f));
    pop(*popup, bug->getPosition());
    if (countOnTag(*popup) != kInsects - 1) continue;
    HoldTouchOFF(1.0f);
    if (Sprite* stomach = imgStomach.get())
      stomach->runAction(Sequence::create(DelayTime::create(1.0f), ScaleTo::create(0, 0)));
    scheduleOnce([this](float dt) { closeInsectPopup(dt); }, 1.0f, "closeInsectPopup");
    toolCompleteFeedback({402, 441});
  }
}

// --- the bottle on tool 12: carried without selecting a tool, poured into the spoon

bool Phase3::takeBottle() {
  Sprite* bottle = imgBottle.get();
  // Only the tray whose turn it is offers its bottle, and only while it stands there.
  if (!bottle || currentTool() != kToolCount - 1 || bottle->getScaleX() == 0 ||
      !bottle->getParent() || !bottle->getBoundingBox().containsPoint(inSpaceOf(*bottle)))
    return false;
  bottleState = 1;
  auto inHand = createSprite(this, "Ph3_ToolUse_120.png", touchPos, 50);
  inHand->setAnchorPoint({0.5f, 0.8f});
  auto liquid = createSprite(inHand.get(), "Ph3_Tool_12Liquid.png",
                             {0, inHand->getContentSize().height - 100}, -1);
  liquid->setTag(kLiquidTag);
  liquid->setVisible(false);
  imgToolUse = inHand;
  auto area = createSprite(this, "Level.png", touchPos, 51);
  area->setScale(0.2f);
  area->setVisible(false);
  imgHitArea = area;
  if (HintAnimation* h = hintLayer(0)) h->RoundHint({310, 221}, 0);
  bottle->setScale(0);
  return true;
}

void Phase3::dragBottle() {
  if (bottleState != 1) return;
  Sprite* inHand = imgToolUse.get();
  Sprite* area = imgHitArea.get();
  if (!inHand || !area) return;
  inHand->setPosition(touchPos);
  area->setPosition(touchPos + kBottleTip);
  if (!tipBoxIntersects(kSpoonUnderBottle)) return;
  HoldTouchOFF(3.0f);
  hideRing(0);
  if (Sprite* pouring = restTool({446, 362}, 2.5f))
    if (Node* liquid = pouring->getChildByTag(kLiquidTag)) liquid->setVisible(true);
  if (Sprite* fill = imgTool12Fill.get()) fill->runAction(FadeIn::create(2.0f));
  bottleState = 2;
  if (Sprite* bottle = imgBottle.get())
    bottle->runAction(Sequence::create(DelayTime::create(2.5f), ScaleTo::create(0, 1)));
}

void Phase3::releaseBottle() {
  if (bottleState != 1) return;
  bottleState = 0;
  removeToolAndArea();
  hideRing(0);
  if (Sprite* bottle = imgBottle.get()) bottle->setScale(1);
}

// --- tool 12: the spoon to the mouth; the last step

void Phase3::spoonRule() {
  if (!tipBoxIntersects(kMouth)) return;
  const int tool = SelectedTool;
  HoldTouchOFF(2.0f);
  hideRing(0);
  if (Sprite* spoon = restTool({492, 716}, 1.0f))
    if (Node* fill = spoon->getChildByTag(kSpoonFillTag)) fill->runAction(FadeOut::create(1.0f));
  toolCompleteFeedback({360, 800});
  sinkIcon(tool, 0.5f);
  letGo();
  runAction(Sequence::create(
      DelayTime::create(kBeforeFinal), CallFunc::create([this] { showFinalPicture(); }),
      DelayTime::create(kFinalShown), CallFunc::create([this] { exitWithRoundFade(); })));
}

void Phase3::showFinalPicture() {
  if (Sprite* button = imgLevelButton.get()) ScaleInOutEffect(button);
  // Closed for good: a hold set earlier must not open the gate while the picture shows.
  HoldTouchOFF(kFinalShown + 1.0f);
  createSprite(this, "Ph3_Final_bg.png", sceneCentre(), 50)->setTag(kFinalTag);
  if (Node* bg = getChildByTag(kFinalTag)) {
    bg->setScaleX(1.0f);
    bg->setScaleY(ScreenClass::kBackdropStretch);
  }
  createSprite(this, "Ph3_Final_boy.png", {566, 378}, 50);
  blink(*createSprite(this, "Ph3_Final_boyEB.png", {566, 378}, 50));
}
