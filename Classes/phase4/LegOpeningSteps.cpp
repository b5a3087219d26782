// Phase4's steps on the leg before the popup: the scrape wiped and sprayed, the cut painted
// open on a copy of the leg, and the two hooks that hold it open.
#include "actions/ImageChange.h"
#include "engine/actions/actions.h"
#include "engine/actions/animate.h"
#include "engine/log.h"
#include "phase4/Phase4.h"

using namespace engine;

// --- tool 1: each pass over the scrape takes 5 off its opacity; 51 passes wipe it away

void Phase4::wipeRule() {
  Sprite* scrape = imgTool1Injury.get();
  if (!scrape || scrape->getOpacity() == 0 || !tipBoxContains(scrape->getPosition())) return;
  hideRing(0);
  if (addOpacity(*scrape, -5) > 4) return;
  const int tool = SelectedTool;
  HoldTouchOFF(2.0f);
  scrape->setVisible(false);
  scrape->setOpacity(0);
  removeToolAndArea();
  toolCompleteFeedback(scrape->getPosition());
  iconBack(tool);
  handOver(tool, 1.0f);
}

// --- tool 2: sprayed where the scrape was (its picture is hidden by now, its place is not)

void Phase4::sprayRule() {
  Sprite* scrape = imgTool1Injury.get();
  if (!scrape || !tipBoxContains(scrape->getPosition())) return;
  const int tool = SelectedTool;
  const Vec2 at = scrape->getPosition();
  hideRing(0);
  HoldTouchOFF(4.2f);
  if (Sprite* spray = restTool({232, 423})) {
    auto squeeze = Sequence::create(ScaleTo::create(0.2f, 0.95f), ScaleTo::create(0.2f, 1.0f));
    spray->runAction(Sequence::create(
        Repeat::create(squeeze, 2), ImageChange::create("Ph4_ToolUse_22.png", 0.1f),
        DelayTime::create(0.5f), ImageChange::create("Ph4_ToolUse_23.png", 0.1f),
        DelayTime::create(1.0f), RemoveSelf::create()));
  }
  iconBack(tool, 2.6f, [this, at] { toolCompleteFeedback(at); });
  handOver(tool, 3.2f);
}

// --- tool 3: the leg and the cut line are copied; painting the copy away shows the cut

std::vector<Node*> Phase4::legAndLineCopy() {
  // The line is never on show by itself; it is made visible so that the copy holds it.
  if (Sprite* line = imgTool3Line.get()) line->setVisible(true);
  return {imgLeg.get(), imgTool3Line.get()};
}

void Phase4::openCutUnderCopy() {
  if (Sprite* line = imgTool3Line.get()) line->setVisible(false);
  if (Sprite* cut = imgTool3Injury.get()) cut->setVisible(true);
}

// A counted point takes the ring away, so that painting resumed after a release (when the
// ring is shown again at the pick) does not leave it pulsing once the cut is done.
void Phase4::cutCounted(int count) {
  debugLog("imgPanelTool.at(SelectedTool)->getTag()==%d", count);
  debugLog("Dummy_Point.size()-1==%lu", static_cast<unsigned long>(Dummy_Point.size() - 1));
  hideRing(0);
}

void Phase4::cutDone() {
  toolCompleteFeedback(placeOf(imgTool3Injury));
  handOver(SelectedTool, 0.5f, 0.5f, 0.5f);
}

// --- tool 4: one hook on each side; the right one completes the step

void Phase4::hookRule() {
  Sprite* left = imgTool4Left.get();
  Sprite* right = imgTool4Right.get();
  if (left && !left->isVisible() && tipBoxContains(left->getPosition()))
    placeLeftHook();
  else if (right && !right->isVisible() && tipBoxContains(right->getPosition()))
    placeRightHook();
}

void Phase4::placeLeftHook() {
  const int tool = SelectedTool;
  hideRing(0);
  imgTool4Left->setVisible(true);
  toolCompleteFeedback(imgTool4Left->getPosition());
  removeToolAndArea();
  iconBack(tool);
  letGo();  // picked again for the other side
}

void Phase4::placeRightHook() {
  const int tool = SelectedTool;
  HoldTouchOFF(3.0f);
  hideRing(0);
  imgTool4Right->setVisible(true);
  toolCompleteFeedback(imgTool4Right->getPosition());
  removeToolAndArea();
  if (Sprite* left = imgTool4Left.get()) left->runAction(MoveTo::create(0.5f, {125, 443}));
  imgTool4Right->runAction(MoveTo::create(0.5f, {338, 452}));
  if (Sprite* cut = imgTool3Injury.get())
    cut->runAction(Animate::create(
        Animation::createWithFiles({"Ph4_Tool_3_injury.png", "Ph4_Tool_4_Injury1.png",
                                    "Ph4_Tool_4_Injury2.png", "Ph4_Tool_4_Injury3.png"},
                                   0.1f)));
  iconBack(tool);
  askForPopup();
  scheduleOnce([this](float) { openPopup(); }, 1.0f, "openPopup");
  handOver(tool, 1.0f, 2.0f);
}
