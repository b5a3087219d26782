// Phase1's tool table: one row per tool, in panel order, with its pictures, anchors, active
// areas, markers and the step it plays; and the dirt-spot step of the zoom popup.
#include "engine/actions/actions.h"
#include "engine/log.h"
#include "phase1/Phase1.h"
#include "shell/SceneHelpers.h"

using engine::Rect;
using engine::Sprite;
using engine::Vec2;
using operation::MarkerDef;
using operation::PaintDef;
using operation::ToolRow;

namespace {
constexpr int kFlashTag = 8862;
constexpr int kCleanedTag = 10;
}  // namespace

std::vector<ToolRow> Phase1::createTools() {
  const float off = layoutOffsetY;
  knob_ = {
      .tool = 2, .markerOnKnob = {416, 167}, .holdPerTurn = 1.0f, .feedbackAt = {133, 461 - off}};

  const DirtPairValues pair13{
      .a = imgHeartDirt11, .b = imgHeartDirt12, .restA = {185, 669}, .restB = {606, 512}};
  const DirtPairValues pair14{
      .a = imgHeartDirt21, .b = imgHeartDirt22, .restA = {465, 615}, .restB = {177, 798}};
  const DirtPairValues pair15{.a = imgHeartDirt31,
                              .b = imgHeartDirt32,
                              .restA = {508, 792},
                              .restB = {651, 707},
                              .outWhenA = 2.5f,
                              .inWhenA = 3.0f,
                              .outWhenB = 2.5f,
                              .inWhenB = 3.0f,
                              .hold = 3.1f,
                              .flash = true,
                              .closesPopup = true};

  auto logCount = [this](const char* listLine) {
    return [this, listLine](int count) {
      engine::debugLog("imgPanelTool.at(SelectedTool)->getTag()==%d", count);
      engine::debugLog(listLine, static_cast<unsigned long>(Dummy_Point.size()));
    };
  };

  return {
      // 0: held on the chest while the progress bar fills
      progressBarRow(734 - off, {397, 645}, {{410, 488}, {389, 831 - off}}),
      // 1: held on the chest while the heart meter blinks
      {.picture = "Ph1_ToolUse_1.png",
       .anchor = {0.75f, 0.5f},
       .tip = {150, 145},
       .clamp = {.maxX = 397},
       .markers = {{.at = {499, 573 - off}}, {.at = {296, 570 - off}, .slot = 1}},
       .gesture = {{.points = {{499, 573 - off}}}},
       .onMove = [this, v = heart::ReadingValues{{341, 286}, {397, 451}}] { heartMeterRule(v); }},
      // 2: set down beside the bed; its knob is then turned three times
      tool2Row({.at = {153, 230}}),
      // 3: held to the head: the number shows
      readoutRow({20, 70}, {347, 808}, {{350, 736}, {215, 850}}),
      // 4: taken to the arm: readings and dripping blood
      armMeterRow({60, 90}, {406, 397}, {Rect(396, 387, 20, 20), {343, 305}, {390, 515}}),
      // 5: applied at one spot; its picture changes
      syringeRow({312, 402}, {326, 196}),
      // 6: the marker line, painted
      markerLineRow(),
      // 7: the cut along it, painted
      {.picture = "Ph1_ToolUse_7.png",
       .anchor = {0.8f, 0.3f},
       .tip = {-100, 170},
       .gesture = {checkPointsGesture()},
       .paint = PaintDef{.copy = [this] { return bodyAndLineCopy(); },
                         .afterCopy = [this] { showCutUnderCopy(); },
                         .onCount = logCount("Dummy_Point.size()==%lu"),
                         .onDone = [this] { cutDone(); }}},
      // 8: wipes the blood; its icon stays on the panel
      wipeRow(),
      // 9: the spreader opens the chest
      spreaderRow(),
      // 10: pulls back the bone covers, left then right
      boneCoversOffRow(off),
      // 11: saws along the dots around the heart
      sawRow(),
      // 12: pulls back the heart covers; the zoom popup opens after
      heartCoversOffRow(off),
      // 13 to 15: clean the dirt spots in the popup, a pair each
      {.picture = "Ph1_ToolUse_13.png",
       .anchor = {0.1f, 0.9f},
       .hitScale = 0.2f,
       .tip = {0, 20},
       .clamp = {.minX = 167},
       .markers = dirtMarkers(pair13),
       .gesture = operation::markerParts(dirtMarkers(pair13)),
       .onMove = [this, pair13] { dirtRule(pair13); }},
      {.picture = "Ph1_ToolUse_14.png",
       .anchor = {0.3f, 0.7f},
       .hitScale = 0.2f,
       .tip = {-70, 0},
       .markers = dirtMarkers(pair14),
       .gesture = operation::markerParts(dirtMarkers(pair14)),
       .onMove = [this, pair14] { dirtRule(pair14); }},
      {.picture = "Ph1_ToolUse_15.png",
       .anchor = {1.0f, 1.0f},
       .hitScale = 0.1f,
       .tip = {-120, -40},
       .markers = dirtMarkers(pair15),
       .gesture = operation::markerParts(dirtMarkers(pair15)),
       .dress = [this](Sprite& s) { dressZapper(s); },
       .onMove = [this, pair15] { dirtRule(pair15); }},
      // 16: puts the heart covers back; the hand then holds the bone out
      heartCoversBackRow(off, Rect(364, 457 - off, 100, 100)),
      // 17: puts the bone covers back; the chest closes
      boneCoversBackRow(off, {.bloodShowsAgain = true}),
      // 18 to 20: stitches, lotion and the bandage that ends the operation
      stitchRow(),
      lotionRow(1.0f),
      bandageRow(0.5f, 1.0f),
  };
}

// --- the dirt spots: a spot with opacity 255 is still dirty, tag 10 marks a cleaned one

std::vector<MarkerDef> Phase1::dirtMarkers(const DirtPairValues& v) const {
  auto dirty = [](engine::Handle<Sprite> h) { return [h] { return h && h->getOpacity() == 255; }; };
  auto at = [](const engine::Handle<Sprite>& h) { return h ? h->getPosition() : kSentinel; };
  return {{.at = at(v.a), .slot = 0, .delay = 0.5f, .when = dirty(v.a)},
          {.at = at(v.b), .slot = 1, .delay = 0.5f, .when = dirty(v.b)}};
}

void Phase1::dressZapper(Sprite& tool) {
  auto flash = createSprite(&tool, "Ph1_ToolUse_152.png", {0, 0}, 50);
  flash->setTag(kFlashTag);
  flash->setAnchorPoint({0.5f, 1.0f});
  flash->setOpacity(0);
}

void Phase1::dirtRule(const DirtPairValues& v) {
  Sprite* spots[2] = {v.a.get(), v.b.get()};
  for (int k = 0; k < 2; ++k) {
    Sprite* spot = spots[k];
    if (!spot || spot->getOpacity() == 0 || !tipBoxIntersects(*spot)) continue;
    const int tool = SelectedTool;
    if (spots[0] && spots[0]->getOpacity() == 255) removeMarker(0);
    if (spots[1] && spots[1]->getOpacity() == 255) removeMarker(1);
    if (v.flash)
      if (Sprite* t = toolInHand())
        if (engine::Node* sparkle = t->getChildByTag(kFlashTag)) {
          sparkle->setOpacity(255);
          sparkle->runAction(engine::FadeOut::create(0.2f));
        }
    restTool(k == 0 ? v.restA : v.restB, 1.6f);
    spot->runAction(engine::FadeOut::create(1.5f));
    spot->setTag(kCleanedTag);
    if (v.hold > 0) HoldTouchOFF(v.hold);
    iconBack(tool, 1.6f, [this, at = spot->getPosition()] { toolCompleteFeedback(at); });
    bool pairDone = spots[0] && spots[1] && spots[0]->getTag() == kCleanedTag &&
                    spots[1]->getTag() == kCleanedTag;
    if (pairDone) {
      if (v.closesPopup) scheduleOnce([this](float) { closePopup(); }, 2.0f, "closePopup");
      if (k == 0)
        handOver(tool, v.outWhenA, v.inWhenA);
      else
        handOver(tool, v.outWhenB, v.inWhenB);
    }
    letGo();
    return;  // the tool has left the hand: one spot per hit
  }
}
