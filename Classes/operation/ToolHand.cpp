// The tool in the hand: picking the current icon, carrying the picture and its active area
// by the tool's row, releasing it, and the target markers and hints the row names.
#include <algorithm>

#include "engine/actions/actions.h"
#include "hints/HintAnimation.h"
#include "operation/OperationScene.h"
#include "shell/SceneHelpers.h"

namespace operation {

using engine::Vec2;

// Turns a touch into a held tool and back. A pick builds a visible picture and an invisible active
// area from the current tool's row; a drag places both from the touch, then runs either the
// painting step or the row's own rule; a release removes them and shows the icon again.
// SelectedTool, imgToolUse and imgHitArea carry the state between these calls, and a step that
// empties the two handles in mid-drag makes later drags and the release do nothing.
const ToolRow* OperationScene::toolRow(int tool) const {
  if (tool < 0 || tool >= static_cast<int>(tools_.size())) return nullptr;
  return &tools_[tool];
}

Vec2 OperationScene::tipOffset(int tool) const {
  const ToolRow* row = toolRow(tool);
  return row ? row->tip : Vec2();
}

const ToolRow* OperationScene::heldRow() const {
  return toolRow(SelectedTool);
}

bool OperationScene::pickCurrentTool() {
  // Only the current tool's icon can be picked: a used icon that is still sinking, or one
  // that waits outside the window, is not the tool whose turn it is.
  if (SelectedTool != -1 || currentTool_ < 0 || currentTool_ >= static_cast<int>(tools_.size()) ||
      !mayPick())
    return false;
  engine::Sprite* ic = icon(currentTool_);
  if (!ic || !ic->isVisible() || ic->getScaleX() == 0 || !ic->getParent()) return false;
  // touchPos is in the scene's space and the icon's box in its parent's, so the point goes through
  // world space before they are compared.
  Vec2 inPanel = ic->getParent()->convertToNodeSpace(convertToWorldSpace(touchPos));
  if (!ic->getBoundingBox().containsPoint(inPanel)) return false;

  const ToolRow& row = tools_[currentTool_];
  TapSound();
  SelectedTool = currentTool_;
  // Scale 0 hides the icon while its tool is carried, and the check above refuses an icon in that
  // state; releaseTool sets it back to 1.
  ic->setScale(0);
  auto inHand = createSprite(this, row.picture, touchPos, 50);
  inHand->setAnchorPoint(row.anchor);
  imgToolUse = inHand;
  if (row.dress) row.dress(*inHand);
  auto area = createSprite(this, "Level.png", touchPos, style_.hitAreaZ);
  area->setScale(row.hitScale);
  area->setVisible(false);
  imgHitArea = area;
  for (const MarkerDef& m : row.markers)
    if (!m.when || m.when()) showMarker(m);
  for (const RoundHintDef& h : row.hints) {
    if (h.when && !h.when()) continue;
    if (HintAnimation* layer = hintLayer(h.layer)) layer->RoundHint(h.at, h.delay);
  }
  if (row.iconStaysInPanel) ic->setScale(1);
  // The pictures are copied once per painting step: a second pick finds textureDrawn set and keeps
  // what was already erased, until finishPainting clears the flag. drawTexture reads the held row,
  // so SelectedTool must be set by now.
  if (row.paint && !textureDrawn) {
    textureDrawn = true;
    drawTexture();
  }
  if (row.onPick) row.onPick();
  return true;
}

void OperationScene::dragTool() {
  const ToolRow* row = heldRow();
  if (!row || !imgToolUse) return;
  // With minX 200 and a tip of (-50, 80), a touch at (150, 300) puts the picture at (200, 300) and
  // the area at (150, 380).
  Vec2 follow = row->clamp.apply(touchPos);
  imgToolUse->setPosition(follow);
  if (engine::Sprite* area = imgHitArea.get()) area->setPosition(follow + row->tip);
  if (!imgHitArea) return;  // a step already took the tool out of play
  if (row->paint) {
    stampStroke(touchPos, touchPrevious, row->tip);
    // Check points are tested against the area's box, so the area has to be moved first.
    // finishPainting finds the icon's counter through SelectedTool and therefore runs before
    // onDone, which is free to change the selection.
    if (countCheckPoints()) {
      finishPainting();
      if (row->paint->onDone) row->paint->onDone();
    }
    return;
  }
  if (row->onMove) row->onMove();
}

void OperationScene::releaseTool() {
  const ToolRow* row = heldRow();
  if (!row || !imgToolUse) return;
  removeToolAndArea();
  if (engine::Sprite* ic = icon(SelectedTool)) ic->setScale(1);
  removeMarkers();
  for (const RoundHintDef& h : row->hints)
    if (HintAnimation* layer = hintLayer(h.layer)) layer->HideRoundHint();
  if (row->onRelease) row->onRelease();
  // Cleared last, since the icon lookup above needs it and onRelease can still read which tool was
  // held.
  SelectedTool = -1;
}

// --- where the active area is

Vec2 OperationScene::tipPoint() const {
  engine::Sprite* area = imgHitArea.get();
  return area ? area->getPosition() : kSentinel;
}

bool OperationScene::tipIn(const engine::Rect& r) const {
  return imgHitArea && r.containsPoint(tipPoint());
}

bool OperationScene::tipBoxContains(Vec2 p) const {
  engine::Sprite* area = imgHitArea.get();
  return area && area->getBoundingBox().containsPoint(p);
}

bool OperationScene::tipBoxIntersects(const engine::Rect& r) const {
  engine::Sprite* area = imgHitArea.get();
  return area && area->getBoundingBox().intersectsRect(r);
}

// A live marker wins because moveMarker may have shifted it; otherwise the held row's definition
// gives the place, even if its condition kept the marker from being shown.
Vec2 OperationScene::markerPoint(int slot) const {
  if (engine::Sprite* m = marker(slot)) return m->getPosition();
  if (const ToolRow* row = heldRow())
    for (const MarkerDef& d : row->markers)
      if (d.slot == slot) return d.at;
  return kSentinel;
}

engine::Rect OperationScene::squareAround(Vec2 c, float side) {
  return {c.x - side / 2, c.y - side / 2, side, side};
}

Vec2 OperationScene::placeOf(const engine::Handle<engine::Sprite>& s) {
  return s ? s->getPosition() : kSentinel;
}

// --- taking the tool out of play

void OperationScene::removeToolAndArea() {
  if (engine::Sprite* s = imgToolUse.get()) s->removeFromParent();
  if (engine::Sprite* s = imgHitArea.get()) s->removeFromParent();
  imgToolUse.reset();
  imgHitArea.reset();
}

// The returned picture stays a child of the scene without a handle here, so its removal is up to
// the caller; null means nothing was held.
engine::Sprite* OperationScene::takeToolFromHand() {
  if (engine::Sprite* s = imgHitArea.get()) s->removeFromParent();
  imgHitArea.reset();
  engine::Sprite* tool = imgToolUse.get();
  imgToolUse.reset();  // the scene keeps it; the finger no longer carries it
  return tool;
}

engine::Sprite* OperationScene::restTool(Vec2 at, float seconds) {
  engine::Sprite* tool = takeToolFromHand();
  if (!tool) return nullptr;
  tool->setPosition(at);
  if (seconds > 0)
    tool->runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
  return tool;
}

// --- markers

void OperationScene::showMarker(const MarkerDef& m) {
  if (m.slot < 0 || m.slot >= static_cast<int>(imgIndication.size())) return;
  // Emptying the slot first keeps a repeated pick, or two definitions with the same slot, from
  // leaving a marker that no handle reaches.
  removeMarker(m.slot);
  auto mark = createSprite(this, "Indication.png", m.at, m.z);
  ScaleInOutEffect(mark.get(), m.delay);
  imgIndication[m.slot] = mark;
}

void OperationScene::removeMarker(int slot) {
  if (slot < 0 || slot >= static_cast<int>(imgIndication.size())) return;
  if (engine::Sprite* s = imgIndication[slot].get()) s->removeFromParent();
  imgIndication[slot].reset();
}

void OperationScene::removeMarkers() {
  for (size_t i = 0; i < imgIndication.size(); ++i) removeMarker(static_cast<int>(i));
}

void OperationScene::moveMarker(int slot, Vec2 to) {
  if (engine::Sprite* s = marker(slot)) s->setPosition(to);
}

int OperationScene::countOnTag(engine::Node& n) {
  n.setTag(n.getTag() + 1);
  return n.getTag();
}

int OperationScene::addOpacity(engine::Node& n, int delta) {
  // The sum is made as an int: 253 + 5 gives 258 and is clamped to 255, where eight bits would
  // wrap to 2.
  int v = std::clamp(static_cast<int>(n.getOpacity()) + delta, 0, 255);
  n.setOpacity(static_cast<uint8_t>(v));
  return v;
}

}  // namespace operation
