// The heart operations' opening steps: the marker line and the cut painted on a copy of the
// body, the wipe, the spreader, the two-stage cover tools and the saw around the heart.
#include "actions/ImageChange.h"
#include "actions/ZorderLocal.h"
#include "engine/actions/actions.h"
#include "heart/HeartActions.h"
#include "heart/HeartOperation.h"

namespace heart {

using namespace engine;

// --- painting: what is copied, what shows through, and how each line ends

std::vector<Node*> HeartOperation::bodyCopy() const {
  return {imgBody.get()};
}

std::vector<Node*> HeartOperation::bodyAndLineCopy() const {
  return {imgBody.get(), imgTool6Line.get()};
}

void HeartOperation::showMarkerLineUnderCopy() {
  setShown(imgTool6Line, true);
}

void HeartOperation::showCutUnderCopy() {
  setShown(imgTool6Line, false);
  setShown(imgTool1Line1, true);
}

void HeartOperation::markerLineDone() {
  toolCompleteFeedback(bonePoint());
  handOver(SelectedTool, 0.5f);
}

void HeartOperation::cutDone() {
  if (Sprite* s = imgTool1Line1.get()) s->runAction(FadeOut::create(0.5f));
  if (Sprite* s = imgTool1Line2.get()) s->runAction(FadeIn::create(0.5f));
  if (Sprite* s = imgTool1Line3.get()) s->runAction(FadeIn::create(0.5f));
  toolCompleteFeedback(bonePoint());
  handOver(SelectedTool, 0.5f);
}

// --- wiping the blood: its opacity is the counter

void HeartOperation::wipeRule() {
  Sprite* blood = imgTool1Line3.get();
  if (!blood || !blood->getBoundingBox().containsPoint(tipPoint())) return;
  if (addOpacity(*blood, -5) >= 5) return;
  const int tool = SelectedTool;
  toolCompleteFeedback(blood->getPosition());
  blood->setVisible(false);
  blood->setOpacity(255);  // it stays in place, unseen; later steps use its position
  HoldTouchOFF(1.0f);
  removeToolAndArea();
  iconBack(tool);
  handOver(tool, 0.5f);
}

// --- the spreader opens the chest

void HeartOperation::spreaderRule() {
  if (!tipIn(squareAround(chestPoint(), 60))) return;
  const int tool = SelectedTool;
  HoldTouchOFF(1.0f);
  removeMarker(0);
  setShown(imgTool1Line3, false);
  setShown(imgTool1Line2, false);
  setShown(imgTool1Line1, false);
  setShown(imgSpreader, true);
  setShown(imgChestUpper, true);
  setShown(imgChestRed, true);
  removeToolAndArea();
  playChestPart(imgSpreader.get(), {-40, -15}, spreaderFrames());
  if (Sprite* s = imgSpreader.get())
    s->runAction(Sequence::create(DelayTime::create(3.0f), Hide::create(), CallFunc::create([this] {
                                    toolCompleteFeedback(chestPoint());
                                  })));
  for (Node* n : chestContents())
    n->runAction(Sequence::create(DelayTime::create(1.0f), Show::create()));
  playChestPart(imgChestUpper.get(), {0, 0}, numbered("Phase1_HeartOpenPartUpper%d.png", 1, 5));
  if (Sprite* s = imgChestRed.get()) s->setPositionX(s->getPositionX() - 10);
  playChestPart(imgChestRed.get(), {15, 0}, numbered("Phase1_HeartOpenPartRed%d.png", 1, 5),
                {MoveBy::create(0, {5, 0})});
  handOver(tool, 0.5f, 3.0f);
}

// --- the two-stage cover tools: the stage is read from the covers themselves

void HeartOperation::coverRule(const CoverValues& v) {
  if (!tipIn(v.target)) return;
  ProgressTimer* left = cover(v.pair, 2);
  ProgressTimer* right = cover(v.pair, 1);
  if (!left || !right) return;
  const float from = v.closing ? 0.0f : 100.0f;
  const float to = v.closing ? 100.0f : 0.0f;
  int stage = -1;
  if (left->getPercentage() == from)
    stage = 0;
  else if (left->getPercentage() == to && right->getPercentage() == from)
    stage = 1;
  if (stage < 0) return;  // a cover is still on its way: nothing to do yet
  const int tool = SelectedTool;
  const CoverStage& s = v.stages[stage];
  removeMarker(0);
  if (Sprite* t = restTool(s.restAt)) {
    t->setFlippedX(s.flipped);
    t->runAction(Sequence::create(DelayTime::create(0.2f), MoveBy::create(0.5f, s.moveBy),
                                  DelayTime::create(0.2f), RemoveSelf::create()));
  }
  ProgressTimer* moving = stage == 0 ? left : right;
  moving->runAction(Sequence::create(DelayTime::create(0.2f), ProgressTo::create(0.5f, to)));
  if (s.feedbackAt)
    iconBack(tool, 0.9f, [this, at = *s.feedbackAt] { toolCompleteFeedback(at); });
  else if (s.feedbackAtBone)
    iconBack(tool, 0.9f, [this] { toolCompleteFeedback(bonePoint()); });
  else
    iconBack(tool, 0.9f);
  letGo();
  if (stage == 1 && v.afterLast) v.afterLast(tool);
}

// --- the saw around the heart, and the hand that takes the loose bone away

void HeartOperation::showCutterDots() {
  for (auto& dot : cutterHints) setShown(dot, true);
}

void HeartOperation::sawRule() {
  const int tool = SelectedTool;
  Sprite* counter = icon(tool);
  if (!counter) return;
  const int needed = static_cast<int>(cutterHints.size()) - 1;
  for (auto& h : cutterHints) {
    Sprite* dot = h.get();
    // A passed dot waits at the sentinel point; a tip taken there must not count it again.
    if (!dot || dot->getPosition() == kSentinel || !dot->getBoundingBox().containsPoint(tipPoint()))
      continue;
    int count = countOnTag(*counter);
    dot->setPosition(kSentinel);  // out of sight: it counts once
    Sprite* saw = imgToolUse.get();
    if (saw && saw->getNumberOfRunningActions() == 0)
      saw->runAction(Sequence::create(ImageChange::create("Ph1_ToolUse_112.png", 0.2f),
                                      ImageChange::create("Ph1_ToolUse_111.png", 0.2f),
                                      DelayTime::create(0.2f)));
    if (count < needed) continue;
    HoldTouchOFF(3.5f);
    removeToolAndArea();
    counter->setTag(Node::kInvalidTag);
    counter->setScale(1);
    if (Sprite* hand = imgHand.get())
      hand->runAction(Sequence::create(MoveBy::create(0.5f, {-700, 0}), DelayTime::create(1.0f),
                                       MoveBy::create(0.5f, {700, 0})));
    if (Sprite* bone = imgHeartBone2.get())
      bone->runAction(
          Sequence::create(ZorderLocal::create(32), boneIntoHand(), DelayTime::create(1.0f),
                           MoveBy::create(0.5f, {700, 0}),
                           CallFunc::create([this] { toolCompleteFeedback(bonePoint()); })));
    handOver(tool, 0.5f, 3.0f);
    return;
  }
}

}  // namespace heart
