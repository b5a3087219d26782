// The heart operations' closing: the hand holds the loose bone out and the player drags it into
// place, the chest closes, then stitches, lotion and the bandage that ends the operation.
#include "actions/ZorderLocal.h"
#include "engine/actions/actions.h"
#include "engine/log.h"
#include "heart/HeartActions.h"
#include "heart/HeartOperation.h"

namespace heart {

using namespace engine;

// --- the loose bone

IntervalPtr HeartOperation::boneIntoHand() const {
  return Spawn::create(MoveTo::create(0.5f, layout().boneHeldOut), RotateTo::create(0.5f, 70));
}

void HeartOperation::handHoldsBoneOut(int nextTool) {
  boneNextTool_ = nextTool;
  if (Sprite* hand = imgHand.get())
    hand->runAction(Sequence::create(DelayTime::create(1.5f), MoveBy::create(0.5f, {-700, 0})));
  if (Sprite* bone = imgHeartBone2.get())
    bone->runAction(Sequence::create(ZorderLocal::create(32), DelayTime::create(1.5f),
                                     boneIntoHand(),
                                     CallFunc::create([this] { boneHeldOut_ = true; })));
}

bool HeartOperation::pickUpBone() {
  Sprite* bone = imgHeartBone2.get();
  // Only the bone the hand holds out can be taken: not the one at rest, nor one on its way.
  if (!bone || !boneHeldOut_ || bone->getRotation() == 0 ||
      !bone->getBoundingBox().containsPoint(touchPos))
    return false;
  boneHeldOut_ = false;
  boneDragState = 2;
  bone->stopAllActions();
  bone->setPosition(touchPos);
  bone->setRotation(0);
  return true;
}

void HeartOperation::dragBone() {
  Sprite* bone = imgHeartBone2.get();
  if (boneDragState != 2 || !bone) return;
  bone->setPosition(touchPos);
  if (!squareAround(bone->getPosition(), 60).containsPoint(layout().heartBone)) return;
  boneDragState = 0;
  bone->setLocalZOrder(2);
  bone->setPosition(layout().heartBone);
  toolCompleteFeedback(bone->getPosition());
  if (Sprite* hand = imgHand.get()) hand->runAction(MoveBy::create(0.5f, {700, 0}));
  slideInIcon(boneNextTool_, 0.5f);
}

void HeartOperation::dropBone() {
  Sprite* bone = imgHeartBone2.get();
  if (boneDragState != 2 || !bone) return;
  HoldTouchOFF(1.0f);
  bone->runAction(Sequence::create(ZorderLocal::create(32), boneIntoHand(),
                                   CallFunc::create([this] { boneHeldOut_ = true; })));
  boneDragState = 0;
}

// --- the chest closes: the opening played backwards

void HeartOperation::closeChest(const ChestClosingValues& v) {
  setShown(imgSpreader, true);
  setShown(imgChestUpper, true);
  setShown(imgChestRed, true);
  setShown(imgTool1Line1, true);
  playChestPart(imgSpreader.get(), {40, 15}, backwards(spreaderFrames()), {Hide::create()});
  for (Node* n : chestContents()) n->setVisible(false);
  if (v.bloodShowsAgain) setShown(imgTool1Line3, true);
  setShown(imgTool1Line2, true);
  setShown(imgTool1Line1, true);
  playChestPart(imgChestUpper.get(), {0, 0}, numbered("Phase1_HeartOpenPartUpper%d.png", 5, 1),
                {Hide::create()});
  if (Sprite* s = imgChestRed.get()) s->setPositionX(s->getPositionX() + 10);
  playChestPart(imgChestRed.get(), {-15, 0}, numbered("Phase1_HeartOpenPartRed%d.png", 5, 1),
                {MoveBy::create(0, {-5, 0}), Hide::create()});
  if (Sprite* s = imgTool1Line2.get()) s->setOpacity(255);
}

// --- stitches, lotion, bandage

void HeartOperation::stitchRule(const StitchValues& v) {
  const int tool = SelectedTool;
  Sprite* counter = icon(tool);
  if (!counter) return;
  std::vector<Handle<Sprite>>& row = v.stitches ? *v.stitches : Taka;
  const int needed = static_cast<int>(row.size()) - 1;
  for (size_t k = 0; k < row.size(); ++k) {
    Sprite* stitch = row[k].get();
    if (!stitch || stitch->isVisible() || !stitch->getBoundingBox().containsPoint(tipPoint()))
      continue;
    if (Sprite* t = imgToolUse.get())
      t->runAction(Sequence::create(RotateTo::create(0.1f, 355), RotateTo::create(0.1f, 0)));
    stitch->setVisible(true);
    if (v.marksEach) removeMarker(static_cast<int>(k));
    int count = countOnTag(*counter);
    if (v.logsCount) {
      debugLog("imgPanelTool.at(SelectedTool)->getTag()==%d", count);
      debugLog("Taka.size()-1===%ld", static_cast<long>(needed));
    }
    if (count < needed) continue;
    HoldTouchOFF(1.0f);
    toolCompleteFeedback(bonePoint());
    removeToolAndArea();
    counter->setTag(Node::kInvalidTag);
    handOver(tool, v.outDelay, v.inDelay);
    return;
  }
}

void HeartOperation::lotionRule(float hold) {
  Sprite* lotion = imgTakaLotion.get();
  if (!lotion || lotion->getOpacity() == 255 || !lotion->getBoundingBox().containsPoint(tipPoint()))
    return;
  if (addOpacity(*lotion, 5) <= 249) return;
  const int tool = SelectedTool;
  HoldTouchOFF(hold);
  lotion->setOpacity(255);
  removeToolAndArea();
  toolCompleteFeedback(bonePoint());
  iconBack(tool);
  handOver(tool, 0.5f);
}

void HeartOperation::bandageRule(float delayOut, float hold) {
  Sprite* bandage = imgTakaPatto.get();
  if (!bandage || bandage->isVisible() || !tipIn(squareAround(bandage->getPosition(), 60))) return;
  const int tool = SelectedTool;
  bandage->setVisible(true);
  HoldTouchOFF(hold);
  removeToolAndArea();
  iconBack(tool);
  toolCompleteFeedback(bandage->getPosition());
  // He wakes as the tray's last tool leaves, before the celebration.
  runAction(Sequence::create(DelayTime::create(delayOut), CallFunc::create([this] { wakeUp(); })));
  finishOperation(tool, delayOut);
}

}  // namespace heart
