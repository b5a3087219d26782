// Phase2's repair in the zoom popup: the swab, the two clips, the sealing sweeps, the sore piece
// taken out and handed to the assistant, the patch, four stitches and the medicine drop.
#include "engine/actions/actions.h"
#include "heart/HeartActions.h"
#include "phase2/Phase2.h"
#include "shell/SceneHelpers.h"

using namespace engine;
using operation::MarkerDef;
using operation::ToolRow;

namespace {
constexpr Vec2 kSoreSpot{325, 791};
constexpr Vec2 kHandOverPoint{393, 257};  // where the assistant takes the sore piece
constexpr Vec2 kPieceTip{-100, 120};
constexpr Vec2 kHandAway{1211, 120};
constexpr Vec2 kHandNear{511, 120};
constexpr int kPieceTaken = 10;     // the active area's and the heart's tag while it is held
constexpr int kPieceHandedOn = 20;  // the heart's tag once the assistant has it
constexpr int kDropTag = 8861;
constexpr int kBottleTag = 12345;
}  // namespace

std::vector<ToolRow> Phase2::popupTools() {
  const MarkerDef sore{.at = kSoreSpot, .delay = 0.5f};
  using operation::hidden;
  std::vector<MarkerDef> stitchMarkers;
  for (int k = 0; k < static_cast<int>(popupTaka.size()); ++k)
    stitchMarkers.push_back(
        {.at = placeOf(popupTaka[k]), .slot = k, .delay = 0.5f, .when = hidden(popupTaka[k])});
  return {
      // 13: the swab touched to the top of the heart
      {.picture = "Ph2_ToolUse_1.png",
       .anchor = {0.5f, 0},
       .hitScale = 0.2f,
       .tip = {-50, 130},
       .markers = {{.at = {358, 847}, .delay = 0.5f}},
       .gesture = {{.points = {{358, 847}}}},
       .onMove = [this] { swabRule(); }},
      // 14: one clip per pick, on whichever is still missing
      {.picture = "Ph2_ToolUse_2.png",
       .anchor = {0.8f, 0.2f},
       .hitScale = 0.2f,
       .tip = {-50, 60},
       .markers =
           {{.at = placeOf(imgZoomClip1), .slot = 0, .delay = 0.5f, .when = hidden(imgZoomClip1)},
            {.at = placeOf(imgZoomClip2), .slot = 1, .delay = 0.5f, .when = hidden(imgZoomClip2)}},
       .gesture =
           operation::markerParts({{.at = placeOf(imgZoomClip1), .when = hidden(imgZoomClip1)},
                                   {.at = placeOf(imgZoomClip2), .when = hidden(imgZoomClip2)}}),
       .onMove = [this] { clipRule(); }},
      // 15: the sealing pen, which then sweeps the sore patch by itself
      {.picture = "Ph2_ToolUse_31.png",
       .anchor = {0.2f, 0.6f},
       .hitScale = 0.2f,
       .tip = {80, 0},
       .markers = {sore},
       .gesture = {{.points = {kSoreSpot}}},
       .onMove = [this] { sealRule(); }},
      // 16: takes the sore piece out and hands it to the assistant
      {.picture = "Ph2_ToolUse_4.png",
       .anchor = {0.8f, 0.2f},
       .hitScale = 0.2f,
       .tip = kPieceTip,
       .markers = {sore},
       // the piece is taken at the sore spot, then the finger takes it to the assistant
       .gesture = {{.points = {kSoreSpot, kHandOverPoint + kPieceTip}}},
       .onMove = [this] { takePieceRule(); },
       .onRelease = [this] { releasePiece(); }},
      // 17: the patch over the gap
      {.picture = "Ph2_ToolUse_5.png",
       .anchor = {0.8f, 0.2f},
       // As wide as the patch it carries (0.2 counted only its corner): a patch laid over the
       // gap is a patch that counts.
       .hitScale = 0.7f,
       .tip = {20, 80},
       .markers = {sore},
       .gesture = {{.points = {placeOf(imgZoomPatch)}}},
       .onMove = [this] { patchRule(); }},
      // 18: four stitches round the patch
      {.picture = "Ph1_ToolUse_18.png",
       .anchor = {0.8f, 0.3f},
       .hitScale = 0.1f,
       .tip = {-70, 90},
       .markers = stitchMarkers,
       .gesture = {stitchesGesture(popupTaka)},
       .onMove =
           [this] { stitchRule({.stitches = &popupTaka, .marksEach = true, .logsCount = false}); }},
      // 19: a drop of medicine; the popup closes after
      {.picture = "Ph2_ToolUse_61.png",
       .anchor = {0.8f, 0.2f},
       .hitScale = 0.2f,
       .tip = {-120, -50},
       .markers = {sore},
       .gesture = {{.points = {kSoreSpot}}},
       .dress = [this](Sprite& s) { dressDropper(s); },
       .onPick = [this] { standBottle(); },
       .onMove = [this] { dropperRule(); },
       .onRelease = [this] { removeBottle(); }},
  };
}

void Phase2::swabRule() {
  Sprite* mark = marker(0);
  if (!mark || !tipBoxIntersects(*mark)) return;
  const int tool = SelectedTool;
  HoldTouchOFF(0.5f);
  removeMarker(0);
  if (Sprite* t = restTool({461, 787}, 1.0f)) t->setRotation(-45);
  iconBack(tool, 1.0f, [this] { toolCompleteFeedback({411, 787}); });
  handOver(tool, 1.0f);
}

void Phase2::clipRule() {
  Sprite* clips[2] = {imgZoomClip1.get(), imgZoomClip2.get()};
  for (Sprite* clip : clips) {
    if (!clip || clip->isVisible() || !tipBoxIntersects(squareAround(clip->getPosition(), 60)))
      continue;
    const int tool = SelectedTool;
    removeMarkers();  // the markers of this pick-up: at most the two clips
    removeToolAndArea();
    iconBack(tool);
    clip->setVisible(true);
    if (clips[0] && clips[1] && clips[0]->isVisible() && clips[1]->isVisible()) {
      HoldTouchOFF(0.5f);
      toolCompleteFeedback(clips[0]->getPosition());
      handOver(tool, 1.0f);
    }
    letGo();
    return;  // one clip per pick
  }
}

void Phase2::sealRule() {
  Sprite* mark = marker(0);
  if (!mark || !tipBoxIntersects(*mark)) return;
  const int tool = SelectedTool;
  HoldTouchOFF(3.0f);
  removeMarker(0);
  if (Sprite* pen = restTool({147, 862})) {
    pen->setFlippedX(true);
    pen->runAction(
        RepeatForever::create(heart::frames({"Ph2_ToolUse_32.png", "Ph2_ToolUse_31.png"}, 0.1f)));
    pen->runAction(Sequence::create(MoveTo::create(1.0f, {229, 868}),
                                    MoveTo::create(0.1f, {145, 725}),
                                    MoveTo::create(1.0f, {225, 745}), RemoveSelf::create()));
  }
  iconBack(tool, 2.1f, [this] { toolCompleteFeedback({249, 868}); });
  handOver(tool, 2.5f);
}

void Phase2::takePieceRule() {
  Sprite* area = hitArea();
  Sprite* heartPic = imgZoomHeart.get();
  if (!area) return;
  if (area->getTag() != kPieceTaken && tipBoxContains(markerPoint(0))) {
    moveMarker(0, kHandOverPoint);
    if (Sprite* t = toolInHand()) t->runAction(heart::frames({"Ph2_ToolUse_41.png"}, 0.1f));
    area->setTag(kPieceTaken);
    sendHand(kHandNear, 0.5f);
    if (heartPic) {
      heartPic->setTexture("Ph2_ZoomHeart2.png");
      heartPic->setTag(kPieceTaken);
    }
  }
  // The hand-over follows the finger, not the tool's tip.
  if (area->getTag() != kPieceTaken || !squareAround(touchPos, 100).containsPoint(kHandOverPoint))
    return;
  const int tool = SelectedTool;
  HoldTouchOFF(2.0f);
  if (heartPic) heartPic->setTag(kPieceHandedOn);
  if (Sprite* t = restTool(kHandOverPoint)) {
    t->setRotation(90);
    t->runAction(Sequence::create(MoveBy::create(0.5f, {700, 0}), RemoveSelf::create()));
  }
  toolCompleteFeedback(bonePoint());
  sendHand(kHandAway, 0.5f);
  removeMarker(0);
  handOver(tool, 0.0f);
}

void Phase2::releasePiece() {
  Sprite* heartPic = imgZoomHeart.get();
  if (!heartPic || heartPic->getTag() == kPieceHandedOn) return;
  heartPic->setTag(Node::kInvalidTag);
  heartPic->setTexture("Ph2_ZoomHeart1.png");
  sendHand(kHandAway, 0.1f);
}

// A new move of the assistant's hand replaces one still under way, so it ends where it is sent.
void Phase2::sendHand(Vec2 to, float seconds) {
  Sprite* hand = imgHand.get();
  if (!hand) return;
  hand->stopAllActions();
  hand->runAction(MoveTo::create(seconds, to));
}

void Phase2::patchRule() {
  Sprite* patch = imgZoomPatch.get();
  if (!patch || patch->isVisible() || !tipIn(squareAround(patch->getPosition(), 100))) return;
  const int tool = SelectedTool;
  heart::setShown(imgZoomClip1, false);
  heart::setShown(imgZoomClip2, false);
  HoldTouchOFF(0.5f);
  removeMarker(0);
  removeToolAndArea();
  patch->setVisible(true);
  toolCompleteFeedback(patch->getPosition());
  handOver(tool, 1.0f);
}

void Phase2::dressDropper(Sprite& tool) {
  auto drop = createSprite(&tool, "Ph2_ToolUse_62.png", {0, 0}, 50);
  drop->setTag(kDropTag);
  drop->setAnchorPoint({0.5f, 1.0f});
  drop->setScale(0);
}

void Phase2::standBottle() {
  Sprite* ic = icon(19);
  if (!ic) return;
  Vec2 at = ic->getPosition();  // the icon's own numbers, as the bottle has always stood there
  auto bottle = createSprite(this, "Ph2_ToolUse_6.png", {at.x, at.y - 10}, 50);
  bottle->setTag(kBottleTag);
}

void Phase2::removeBottle() {
  removeChildByTag(kBottleTag);
}

void Phase2::dropperRule() {
  Sprite* mark = marker(0);
  if (!mark || !tipBoxIntersects(*mark)) return;
  const int tool = SelectedTool;
  HoldTouchOFF(2.0f);
  removeMarker(0);
  if (Sprite* dropper = restTool({435, 905}, 0.8f))
    if (Node* drop = dropper->getChildByTag(kDropTag))
      drop->runAction(Sequence::create(ScaleTo::create(0, 2), MoveBy::create(0.5f, {0, -30}),
                                       ScaleTo::create(0.1f, 0)));
  iconBack(tool, 0.8f, [this] { toolCompleteFeedback({435, 905}); });
  removeBottle();
  handOver(tool, 0.5f, 3.0f);
  scheduleOnce([this](float) { closePopup(); }, 1.5f, "closePopup");
}
