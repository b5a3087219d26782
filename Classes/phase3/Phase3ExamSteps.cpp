// Phase3's examination: stethoscope, thermometer and scanner rest on their targets while their
// read-outs play; the X-ray camera is stood by the bed and pressed; then the six germs are
// carried from the opened stomach to the plate and burst there.
#include "actions/ImageChange.h"
#include "engine/actions/actions.h"
#include "engine/actions/animate.h"
#include "engine/core/director.h"
#include "hints/HintAnimation.h"
#include "phase3/Phase3.h"
#include "shell/SceneHelpers.h"

using namespace engine;

namespace {
constexpr Vec2 kCameraStand{653, 494};
constexpr Vec2 kPressButton{274, 416};
constexpr Vec2 kPlateRing{686, 533};
const Rect kPlateDrop{635, 444, 70, 150};
constexpr int kPresses = 3;

Vec2 windowCentre() {
  Size win = Director::getInstance()->getWinSize();
  return {win.width / 2, win.height / 2};
}
}  // namespace

// --- tools 1 to 3

void Phase3::examRule(const ExamStep& step) {
  if (!tipBoxContains(step.target)) return;
  const int tool = SelectedTool;
  HoldTouchOFF(4.0f);
  hideRing(0);
  removePlaceHint();
  if (Sprite* s = takeToolFromHand())
    s->runAction(Sequence::create(MoveTo::create(step.moveTime, step.rest),
                                  DelayTime::create(step.restTime), RemoveSelf::create()));
  (this->*step.effect)();
  iconBack(tool, step.iconBack, [this] { toolCompleteFeedback(windowCentre()); });
  handOver(tool, step.handOver);
}

void Phase3::listenEffect() {
  if (Sprite* screen = imgTool1Effect.get())
    screen->runAction(Sequence::create(DelayTime::create(0.2f), Show::create(),
                                       DelayTime::create(2.5f), Hide::create()));
}

void Phase3::thermometerEffect() {
  Sprite* meter = imgThermometer.get();
  if (!meter) return;
  meter->setVisible(true);
  auto rise =
      Animation::createWithFiles({"Thermometer_1.png", "Thermometer_2.png", "Thermometer_3.png",
                                  "Thermometer_4.png", "Thermometer_1.png"},
                                 0.3f, 2);
  meter->runAction(
      Sequence::create(Animate::create(rise), DelayTime::create(0.1f), Hide::create()));
}

void Phase3::scanEffect() {
  if (Sprite* screen = imgTool3Effect.get())
    screen->runAction(Sequence::create(Show::create(), DelayTime::create(1.5f), Hide::create()));
}

// --- tool 4: stood by the bed, it is no longer in the hand; its button takes three presses

void Phase3::placeTool4() {
  if (!tipBoxContains(kCameraStand)) return;
  tool4Placed = true;
  // The camera stays imgToolUse, now out of the hand: the presses work on it.
  if (Sprite* area = imgHitArea.get()) area->removeFromParent();
  imgHitArea.reset();
  if (Sprite* camera = imgToolUse.get()) camera->setPosition({672, 513});
  if (Sprite* button = imgPlaceHint.get()) {
    button->setPosition(kPressButton);
    button->setScale(0.7f);
  }
  letGo();
  if (HintAnimation* h = hintLayer(0)) h->RoundHint(kPressButton, 0.1f);
}

void Phase3::pressTool4() {
  Sprite* camera = imgToolUse.get();
  if (!camera) return;
  HoldTouchOFF(0.5f);
  if (Node* needle = camera->getChildByTag(kToolPartTag))
    needle->runAction(RotateBy::create(0.5f, 30));
  const int pressed = 255 - addOpacity(*camera, -1);
  camera->runAction(Sequence::create(ImageChange::create("Ph3_Tool_42.png"),
                                     DelayTime::create(0.2f),
                                     ImageChange::create("Ph3_Tool_41.png")));
  if (pressed >= kPresses) tool4Done();
}

void Phase3::tool4Done() {
  constexpr int tool = 3;
  hideRing(0);
  tool4Placed = false;
  removePlaceHint();
  if (Sprite* camera = takeToolFromHand())
    camera->runAction(Sequence::create(
        DelayTime::create(0.5f), Hide::create(),
        CallFunc::create([this] { toolCompleteFeedback(kCameraStand); }), RemoveSelf::create()));
  iconBack(tool, 0.5f);
  HoldTouchOFF(2.5f);
  whiteFlash(0.5f);
  sinkIcon(tool, 1.3f, 0.5f);
  if (Sprite* ic = icon(tool))
    ic->runAction(
        Sequence::create(DelayTime::create(1.8f), CallFunc::create([this] { showStomach(); })));
}

void Phase3::showStomach() {
  for (Sprite* s : {imgGermPlate.get(), imgStomach.get()})
    if (s) s->setVisible(true);
  for (auto& germ : imgStomachGerms)
    if (Sprite* s = germ.get()) s->setVisible(true);
}

void Phase3::whiteFlash(float delay) {
  if (Sprite* flash = imgWhiteFlash.get())
    flash->runAction(Sequence::create(DelayTime::create(delay), FadeTo::create(0, 255),
                                      DelayTime::create(1.0f), FadeOut::create(0.3f)));
}

// --- the germs: carried from the stomach (no tool needed) and burst on the plate

bool Phase3::pickGerm() {
  for (int i = 0; i < kGerms; ++i) {
    Sprite* germ = imgStomachGerms[i].get();
    // A germ already carried away keeps its place at scale 0 and is not there to pick.
    if (!germ || !germ->isVisible() || germ->getScaleX() == 0 ||
        !germ->getBoundingBox().containsPoint(inSpaceOf(*germ)))
      continue;
    selectedGerm = i;
    germ->setScale(0);
    imgToolUse = createSprite(this, germ->getTexture(), touchPos.x, touchPos.y, 30);
    if (HintAnimation* h = hintLayer(0)) h->RoundHint(kPlateRing, 0);
    return true;
  }
  return false;
}

void Phase3::dragGerm() {
  if (selectedGerm == -1) return;
  Sprite* copy = imgToolUse.get();
  if (!copy) return;
  copy->setPosition({touchPos.x, touchPos.y + 50});
  if (!kPlateDrop.containsPoint(copy->getPosition())) return;
  hideRing(0);
  if (Sprite* onPlate = imgPlateGerms[selectedGerm].get()) {
    toolCompleteFeedback(onPlate->getPosition(), imgGermPlate.get());
    onPlate->setVisible(true);
  }
  copy->removeFromParent();
  imgToolUse.reset();
  selectedGerm = -1;
}

// Let go anywhere but over the plate, the germ goes back into the stomach.
void Phase3::returnGerm() {
  if (selectedGerm == -1) return;
  if (Sprite* copy = imgToolUse.get()) copy->removeFromParent();
  imgToolUse.reset();
  if (Sprite* germ = imgStomachGerms[selectedGerm].get()) germ->setScale(1);
  if (HintAnimation* h = hintLayer(0)) {
    h->HideRoundHint();
    h->HideHint();
  }
  selectedGerm = -1;
}

// Every germ under the finger bursts (they lie close on the plate); a burst one keeps its place
// at scale 0 and must not count twice.
bool Phase3::burstPlateGerm() {
  Sprite* plate = imgGermPlate.get();
  if (!plate) return false;
  bool burst = false;
  for (auto& h : imgPlateGerms) {
    Sprite* germ = h.get();
    if (!germ || !germ->isVisible() || germ->getOpacity() != 255 || germ->getScaleX() == 0 ||
        !germ->getBoundingBox().containsPoint(inSpaceOf(*germ)))
      continue;
    burst = true;
    germ->setScale(0);
    pop(*plate, germ->getPosition());
    if (countOnTag(*plate) == kGerms - 1) {
      plate->setPosition(kSentinel);
      slideInIcon(4, 0.8f, 0.5f);
      toolCompleteFeedback(kPlateRing);
    }
  }
  return burst;
}
