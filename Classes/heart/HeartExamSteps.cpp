// The heart operations' examination steps on the closed chest: the progress bar, the heart
// meter, the cuff and its knob, the read-out, the arm meter and the syringe.
#include <string>

#include "actions/ImageChange.h"
#include "engine/actions/actions.h"
#include "heart/HeartOperation.h"
#include "shell/SceneHelpers.h"

namespace heart {

using namespace engine;

namespace {
constexpr int kChildTag = 111;
constexpr float kReadingTime = 4.0f;
constexpr float kReadingHandOver = 4.5f;

// The meters' readings are pictures drawn for their read-out windows, in the pack's bold digits
// (the arm meter's turned as its window is); they lie on the windows' middles.
std::string meterReading(const char* value) {
  return std::string("Ph1_MeterReading_") + value + ".png";
}

constexpr Vec2 kReadingAt{68, 84};
}  // namespace

void HeartOperation::progressBarRule(const ReadingValues& v) {
  if (!tipBoxContains(markerPoint(0))) return;
  const int tool = SelectedTool;
  if (Sprite* back = imgProgressBack.get()) back->setVisible(true);
  if (ProgressTimer* bar = progressBar.get()) {
    bar->runAction(Sequence::create(ProgressTo::create(3.5f, 100), DelayTime::create(0.5f),
                                    CallFunc::create([this, v] {
                                      toolCompleteFeedback(v.feedbackAt);
                                      if (Sprite* back = imgProgressBack.get())
                                        back->setVisible(false);
                                    }),
                                    ProgressTo::create(0, 0)));
  }
  removeMarker(0);
  fallAsleep();
  restTool(v.restAt, kReadingTime);
  iconBack(tool, kReadingTime);
  handOver(tool, kReadingHandOver);
}

void HeartOperation::heartMeterRule(const ReadingValues& v) {
  if (!tipBoxContains(markerPoint(0))) return;
  const int tool = SelectedTool;
  if (Sprite* meter = imgHeartMeter.get()) {
    meter->setVisible(true);
    meter->runAction(
        Sequence::create(DelayTime::create(kReadingTime), Hide::create(),
                         CallFunc::create([this, v] { toolCompleteFeedback(v.feedbackAt); })));
  }
  removeMarkers();
  restTool(v.restAt, kReadingTime);
  iconBack(tool, kReadingTime);
  handOver(tool, kReadingHandOver);
}

void HeartOperation::dressTool2(Sprite& tool) {
  auto knob = createSprite(&tool, "Ph1_ToolUse_21.png", {221, 276}, 50);
  knob->setTag(kChildTag);
  knob->setAnchorPoint({0.7f, 0.25f});
}

void HeartOperation::setDownTool2Rule(Vec2 markerOnKnob) {
  if (!tipBoxContains(markerPoint(0))) return;
  if (Sprite* placed = imgPlacedTool2.get()) placed->setVisible(true);
  removeToolAndArea();
  moveMarker(0, markerOnKnob);
  letGo();  // the icon stays hidden: the step goes on with the knob
}

bool HeartOperation::turnKnob(const KnobValues& v) {
  Sprite* placed = imgPlacedTool2.get();
  Sprite* mark = marker(0);
  if (!placed || !placed->isVisible() || !mark || !mark->getParent()) return false;
  Vec2 p = mark->getParent()->convertToNodeSpace(convertToWorldSpace(touchPos));
  if (!mark->getBoundingBox().containsPoint(p)) return false;
  HoldTouchOFF(v.holdPerTurn);
  if (Node* knob = placed->getChildByTag(kChildTag)) knob->runAction(RotateBy::create(0.5f, 45));
  int turns = addOpacity(*placed, -1);  // the turn counter: 255 down to 252
  placed->runAction(Sequence::create(ImageChange::create("Ph1_ToolUse_22.png"),
                                     DelayTime::create(0.2f),
                                     ImageChange::create("Ph1_ToolUse_2.png")));
  if (turns != 252) return true;
  stepDone(v.tool, 0.3);  // the cuff hides 0.5 s after its last turn
  if (v.holdOnLastTurn > 0) HoldTouchOFF(v.holdOnLastTurn);
  removeMarker(0);
  placed->runAction(
      Sequence::create(DelayTime::create(0.5f), Hide::create(),
                       CallFunc::create([this, v] { toolCompleteFeedback(v.feedbackAt); })));
  iconBack(v.tool, 0.5f);
  handOver(v.tool, 0.8f);
  return true;
}

void HeartOperation::dressReadout(Sprite& tool) {
  Size s = tool.getContentSize();
  // On the middle of the thermometer's read-out window, near its top.
  auto reading = createSprite(&tool, "Ph1_ThermoReading_68.png", {s.width / 2, s.height - 42}, 1);
  reading->setTag(kChildTag);
  reading->setVisible(false);
}

void HeartOperation::readoutRule(const ReadingValues& v) {
  if (!tipBoxContains(markerPoint(0))) return;
  const int tool = SelectedTool;
  stepDone(tool, 0.6);  // the number shows from 0.5 s to 0.8 s
  if (Sprite* t = restTool(v.restAt, 0.8f))
    if (Node* label = t->getChildByTag(kChildTag))
      label->runAction(Sequence::create(DelayTime::create(0.5f), Show::create()));
  removeMarker(0);
  iconBack(tool, 0.8f, [this, v] { toolCompleteFeedback(v.feedbackAt); });
  handOver(tool, 1.0f);
}

void HeartOperation::dressArmMeter(Sprite& tool) {
  auto reading = createSprite(&tool, meterReading("121"), kReadingAt, 1);
  reading->setTag(kChildTag);
  reading->setVisible(false);
  keep(imgMeterReading, "imgMeterReading", reading);
}

void HeartOperation::armMeterRule(const ArmMeterValues& v) {
  if (Sprite* arm = imgTool4Hand.get()) arm->setVisible(true);
  if (!tipIn(v.target)) return;
  const int tool = SelectedTool;
  removeMarker(0);
  HoldTouchOFF(1.5f);
  toolCompleteFeedback(v.feedbackAt);
  stepDone(tool);  // the readings show now; the panel moves on after the arm goes
  if (Sprite* t = takeToolFromHand())
    t->runAction(Sequence::create(MoveTo::create(0.3f, v.restAt), DelayTime::create(1.0f),
                                  RemoveSelf::create()));
  if (Sprite* reading = imgMeterReading.get()) {
    reading->setVisible(true);
    reading->runAction(
        Sequence::create(ImageChange::create(meterReading("121")), DelayTime::create(0.2f),
                         ImageChange::create(meterReading("150")), DelayTime::create(0.2f),
                         ImageChange::create(meterReading("145"))));
  }
  if (Sprite* blood = imgTool4Blood.get()) blood->setVisible(true);
  // SelectedTool stays on the meter until the arm goes; the gate covers the time.
  auto armGoes = [this, tool] {
    releaseArmMeter();
    iconBack(tool);
    handOver(tool, 1.0f);
  };
  if (Sprite* arm = imgTool4Hand.get())
    arm->runAction(Sequence::create(DelayTime::create(1.3f), CallFunc::create(armGoes)));
  else
    armGoes();
}

void HeartOperation::releaseArmMeter() {
  if (Sprite* arm = imgTool4Hand.get()) arm->setVisible(false);
  if (Sprite* blood = imgTool4Blood.get()) blood->setVisible(false);
}

void HeartOperation::syringeRule(Vec2 restAt) {
  Sprite* mark = marker(0);
  if (!mark || !tipBoxIntersects(*mark)) return;
  const int tool = SelectedTool;
  HoldTouchOFF(2.0f);
  removeMarker(0);
  if (Sprite* t = restTool(restAt))
    t->runAction(Sequence::create(DelayTime::create(0.2f),
                                  ImageChange::create("Ph1_ToolUse_51.png"),
                                  DelayTime::create(0.5f), RemoveSelf::create()));
  iconBack(tool, 0.7f, [this] { toolCompleteFeedback(bonePoint()); });
  handOver(tool, 1.5f);
}

}  // namespace heart
