// The heart operations' closing: the hand holds the loose bone out and the player drags it into
// place, the chest closes, then stitches, lotion and the bandage that ends the operation.
#include "ZorderLocal.h"
#include "engine/actions/actions.h"
#include "engine/actions/animate.h"
#include "engine/log.h"
#include "phase1/HeartOperation.h"

namespace heart {

using namespace engine;

namespace {

// Runs the last steps of the heart operation, first a bone dragged without a tool, then three tool
// rules. handHoldsBoneOut stores the next tool and sets boneHeldOut_ when its animation ends;
// pickUpBone trades that flag for boneDragState 2; dragBone then seats the bone and slides in the
// stored tool, or dropBone sends it back to be taken again. The stitch, lotion and bandage rules
// act on the tool's tip and remove the tool before they pass on, the bandage to finishOperation.
IntervalPtr frames(std::vector<std::string> files) {
  return Animate::create(Animation::createWithFiles(files, 0.1f));
}

template <class T>
void setShown(const Handle<T>& h, bool shown) {
  if (T* n = h.get()) n->setVisible(shown);
}

}  // namespace

// --- the loose bone

void HeartOperation::handHoldsBoneOut(int nextTool) {
  boneNextTool_ = nextTool;
  if (Sprite* hand = imgHand.get())
    hand->runAction(Sequence::create(DelayTime::create(1.5f), MoveBy::create(0.5f, {-700, 0})));
  // The flag rises only after the 1.5 s wait and the 0.5 s move, so the bone can't be taken in
  // flight. The final rotation of 70 matters too: pickUpBone takes a rotation of 0 for a bone at
  // rest.
  if (Sprite* bone = imgHeartBone2.get())
    bone->runAction(Sequence::create(
        ZorderLocal::create(32), DelayTime::create(1.5f),
        Spawn::create(MoveTo::create(0.5f, layout().boneHeldOut), RotateTo::create(0.5f, 70)),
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
  // A side of 60 allows 30 each way: with the target at (400, 300), a bone at (425, 280) snaps
  // into place and one at (435, 280) doesn't.
  if (!squareAround(bone->getPosition(), 60).containsPoint(layout().heartBone)) return;
  // Leaving state 2 makes dropBone return at once when the finger lifts, so the seated bone isn't
  // sent back to the hand.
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
  bone->runAction(Sequence::create(
      ZorderLocal::create(32),
      Spawn::create(MoveTo::create(0.5f, layout().boneHeldOut), RotateTo::create(0.5f, 70)),
      CallFunc::create([this] { boneHeldOut_ = true; })));
  boneDragState = 0;
}

// --- the chest closes: the opening played backwards

void HeartOperation::closeChest() {
  setShown(imgSpreader, true);
  setShown(imgChestUpper, true);
  setShown(imgChestRed, true);
  setShown(imgTool1Line1, true);
  // The five frames at 0.1 s take as long as the 0.5 s move, and Hide follows once both are done.
  if (Sprite* s = imgSpreader.get())
    s->runAction(Sequence::create(
        DelayTime::create(0.5f),
        Spawn::create(MoveBy::create(0.5f, {40, 15}),
                      frames({"Ph1_ToolUse_95.png", "Ph1_ToolUse_94.png", "Ph1_ToolUse_93.png",
                              "Ph1_ToolUse_92.png", "Ph1_ToolUse_91.png"})),
        Hide::create()));
  setShown(imgInnerHeart, false);
  setShown(heartCover2, false);
  setShown(heartCover1, false);
  setShown(imgHeartBone1, false);
  setShown(imgHeartBone2, false);
  setShown(boneCover2, false);
  setShown(boneCover1, false);
  setShown(imgTool1Line3, true);
  setShown(imgTool1Line2, true);
  setShown(imgTool1Line1, true);
  if (Sprite* s = imgChestUpper.get())
    s->runAction(Sequence::create(
        DelayTime::create(0.5f),
        Spawn::create(MoveBy::create(0.5f, {0, 0}),
                      frames({"Phase1_HeartOpenPartUpper5.png", "Phase1_HeartOpenPartUpper4.png",
                              "Phase1_HeartOpenPartUpper3.png", "Phase1_HeartOpenPartUpper2.png",
                              "Phase1_HeartOpenPartUpper1.png"})),
        Hide::create()));
  if (Sprite* s = imgChestRed.get()) {
    // The shifts add up to 10 to the left: from x 300 the piece jumps to 310, slides to 295 and
    // ends at 290.
    s->setPositionX(s->getPositionX() + 10);
    s->runAction(Sequence::create(
        DelayTime::create(0.5f),
        Spawn::create(MoveBy::create(0.5f, {-15, 0}),
                      frames({"Phase1_HeartOpenPartRed5.png", "Phase1_HeartOpenPartRed4.png",
                              "Phase1_HeartOpenPartRed3.png", "Phase1_HeartOpenPartRed2.png",
                              "Phase1_HeartOpenPartRed1.png"})),
        MoveBy::create(0, {-5, 0}), Hide::create()));
  }
  // A visible line can still be transparent, so its opacity is restored as well.
  if (Sprite* s = imgTool1Line2.get()) s->setOpacity(255);
}

// --- stitches, lotion, bandage

void HeartOperation::stitchRule() {
  const int tool = SelectedTool;
  Sprite* counter = icon(tool);
  if (!counter) return;
  for (auto& h : Taka) {
    Sprite* stitch = h.get();
    // Skipping visible stitches counts each one once, even when the tip passes over it again.
    if (!stitch || stitch->isVisible() || !stitch->getBoundingBox().containsPoint(tipPoint()))
      continue;
    if (Sprite* t = imgToolUse.get())
      t->runAction(Sequence::create(RotateTo::create(0.1f, 355), RotateTo::create(0.1f, 0)));
    stitch->setVisible(true);
    int count = countOnTag(*counter);
    log("imgPanelTool.at(SelectedTool)->getTag()==%d", count);
    log("Taka.size()-1===%ld", static_cast<long>(Taka.size()) - 1);
    // countOnTag returns the raised tag: starting from -1, five entries in Taka give 0 to 4, and
    // the fifth meets the limit of 4.
    if (count < static_cast<int>(Taka.size()) - 1) continue;
    HoldTouchOFF(1.0f);
    toolCompleteFeedback(bonePoint());
    removeToolAndArea();
    counter->setTag(Node::kInvalidTag);
    handOver(tool, 0.5f, 3.0f);
    return;
  }
}

void HeartOperation::lotionRule() {
  Sprite* lotion = imgTakaLotion.get();
  if (!lotion || lotion->getOpacity() == 255 || !lotion->getBoundingBox().containsPoint(tipPoint()))
    return;
  // Each move over the lotion adds 5: from opacity 0 the fiftieth gives 250, which ends the step,
  // and the rest is filled in below.
  if (addOpacity(*lotion, 5) <= 249) return;
  const int tool = SelectedTool;
  HoldTouchOFF(1.0f);
  lotion->setOpacity(255);
  removeToolAndArea();
  toolCompleteFeedback(bonePoint());
  // Without a delay or callback this restores scale 1 immediately, so the icon can be seen while
  // handOver sinks it.
  iconBack(tool);
  handOver(tool, 0.5f);
}

void HeartOperation::bandageRule(float delayOut) {
  Sprite* bandage = imgTakaPatto.get();
  if (!bandage || bandage->isVisible() || !tipIn(squareAround(bandage->getPosition(), 60))) return;
  const int tool = SelectedTool;
  // A visible bandage is refused above, so a later move can't start finishOperation a second time.
  bandage->setVisible(true);
  HoldTouchOFF(1.0f);
  removeToolAndArea();
  iconBack(tool);
  toolCompleteFeedback(bandage->getPosition());
  finishOperation(tool, delayOut);
}

}  // namespace heart
