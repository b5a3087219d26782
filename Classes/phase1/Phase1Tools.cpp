// Phase1's tool table: one row per tool, in panel order, with its pictures, anchors, active
// areas, markers and the step it plays; and the dirt-spot step of the zoom popup.
#include "SceneHelpers.h"
#include "engine/actions/actions.h"
#include "engine/log.h"
#include "phase1/Phase1.h"

using engine::Rect;
using engine::Sprite;
using engine::Vec2;
using heart::CoverPair;
using operation::MarkerDef;
using operation::PaintDef;
using operation::ToolRow;

namespace {
constexpr int kFlashTag = 8862;
constexpr int kCleanedTag = 10;
}  // namespace

std::vector<ToolRow> Phase1::createTools() {
  const float off = layoutOffsetY;
  const Vec2 chest = chestPoint();
  const Rect chestSquare = squareAround(chest, 60);
  const Rect heartSquare(364, 457 - off, 60, 60);
  const MarkerDef chestMarker{.at = chest, .delay = 0.5f};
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

  const heart::CoverValues boneCoversOff{
      .pair = CoverPair::Bone,
      .target = chestSquare,
      .stages = {{.restAt = {226, 596 - off},
                  .moveBy = {-130, 0},
                  .feedbackAt = Vec2(266, 596 - off)},
                 {.restAt = {454, 607 - off},
                  .moveBy = {130, 0},
                  .flipped = true,
                  .feedbackAt = Vec2(454, 607 - off)}},
      .afterLast = [this](int tool) { handOver(tool, 0.5f, 3.0f); }};
  const heart::CoverValues heartCoversOff{
      .pair = CoverPair::Heart,
      .target = heartSquare,
      .stages = {{.restAt = {203, 601 - off}, .moveBy = {-70, 0}},
                 {.restAt = {476, 603 - off},
                  .moveBy = {70, 0},
                  .flipped = true,
                  .feedbackAtBone = true}},
      .afterLast = [this](int tool) {
        scheduleOnce([this](float) { openPopup(); }, 1.5f, "openPopup");
        handOver(tool, 1.0f);
      }};
  const heart::CoverValues heartCoversBack{
      .pair = CoverPair::Heart,
      .closing = true,
      .target = Rect(364, 457 - off, 100, 100),
      .stages = {{.restAt = {133, 601 - off}, .moveBy = {70, 0}},
                 {.restAt = {546, 603 - off},
                  .moveBy = {-70, 0},
                  .flipped = true,
                  .feedbackAtBone = true}},
      .afterLast = [this](int tool) {
        sinkIcon(tool, 1.0f);  // the next tool comes once the bone is back in place
        handHoldsBoneOut(tool + 1);
      }};
  const heart::CoverValues boneCoversBack{
      .pair = CoverPair::Bone,
      .closing = true,
      .target = chestSquare,
      .stages = {{.restAt = {96, 596 - off}, .moveBy = {130, 0}},
                 {.restAt = {584, 607 - off},
                  .moveBy = {-130, 0},
                  .flipped = true,
                  .feedbackAtBone = true}},
      .afterLast = [this](int tool) {
        runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                           engine::CallFunc::create([this] { closeChest(); })));
        handOver(tool, 0.5f, 3.0f);
      }};

  auto logCount = [this](const char* listLine) {
    return [this, listLine](int count) {
      engine::log("imgPanelTool.at(SelectedTool)->getTag()==%d", count);
      engine::log(listLine, static_cast<unsigned long>(Dummy_Point.size()));
    };
  };

  return {
      // 0: held on the chest while the progress bar fills
      {.picture = "Ph1_ToolUse_0.png",
       .anchor = {0.7f, 0.8f},
       .tip = {-10, 150},
       .clamp = {.maxY = 734 - off},
       .markers = {{.at = {397, 645}}},
       .onMove = [this,
                  v = heart::ReadingValues{{410, 488}, {389, 831 - off}}] { progressBarRule(v); }},
      // 1: held on the chest while the heart meter blinks
      {.picture = "Ph1_ToolUse_1.png",
       .anchor = {0.75f, 0.5f},
       .tip = {150, 145},
       .clamp = {.maxX = 397},
       .markers = {{.at = {499, 573 - off}}, {.at = {296, 570 - off}, .slot = 1}},
       .onMove = [this, v = heart::ReadingValues{{341, 286}, {397, 451}}] { heartMeterRule(v); }},
      // 2: set down beside the bed; its knob is then turned three times
      {.picture = "Ph1_ToolUse_2.png",
       .anchor = {0.1f, 0},
       .tip = {10, 100},
       .markers = {{.at = {153, 230}, .z = 32}},
       .dress = [this](Sprite& s) { dressTool2(s); },
       .onMove = [this] { setDownTool2Rule(knob_.markerOnKnob); }},
      // 3: held to the head: the number shows
      {.picture = "Ph1_ToolUse_3.png",
       .tip = {20, 70},
       .markers = {{.at = {347, 808}}},
       .dress = [this](Sprite& s) { dressReadout(s); },
       .onMove = [this, v = heart::ReadingValues{{350, 736}, {215, 850}}] { readoutRule(v); }},
      // 4: taken to the arm: readings and dripping blood
      {.picture = "Ph1_ToolUse_4.png",
       .tip = {60, 90},
       .markers = {{.at = {406, 397}, .delay = 1.0f}},
       .dress = [this](Sprite& s) { dressArmMeter(s); },
       .onMove =
           [this, v = heart::ArmMeterValues{Rect(396, 387, 20, 20), {343, 305}, {390, 515}}] {
             armMeterRule(v);
           },
       .onRelease = [this] { releaseArmMeter(); }},
      // 5: applied at one spot; its picture changes
      {.picture = "Ph1_ToolUse_5.png",
       .anchor = {0.8f, 0.3f},
       .hitScale = 0.1f,
       .tip = {-10, 200},
       .markers = {{.at = {312, 402}, .delay = 0.5f}},
       .onMove =
           [this] {
             syringeRule({326, 196});
           }},
      // 6: the marker line, painted
      {.picture = "Ph1_ToolUse_6.png",
       .anchor = {0.8f, 0.3f},
       .tip = {-10, 130},
       .paint = PaintDef{.copy = [this] { return bodyCopy(); },
                         .afterCopy = [this] { showMarkerLineUnderCopy(); },
                         .onDone = [this] { markerLineDone(); }}},
      // 7: the cut along it, painted
      {.picture = "Ph1_ToolUse_7.png",
       .anchor = {0.8f, 0.3f},
       .tip = {-100, 170},
       .paint = PaintDef{.copy = [this] { return bodyAndLineCopy(); },
                         .afterCopy = [this] { showCutUnderCopy(); },
                         .onCount = logCount("Dummy_Point.size()==%lu"),
                         .onDone = [this] { cutDone(); }}},
      // 8: wipes the blood; its icon stays on the panel
      {.picture = "Ph1_ToolUse_8.png",
       .anchor = {0.5f, 0.2f},
       .hitScale = 0.5f,
       .tip = {0, 130},
       .iconStaysInPanel = true,
       .onMove = [this] { wipeRule(); }},
      // 9: the spreader opens the chest
      {.picture = "Ph1_ToolUse_91.png",
       .anchor = {0.5f, 0.2f},
       .hitScale = 0.5f,
       .tip = {-50, 100},
       .markers = {chestMarker},
       .onMove = [this] { spreaderRule(); }},
      // 10: pulls back the bone covers, left then right
      {.picture = "Ph1_ToolUse_10.png",
       .anchor = {0.2f, 0.6f},
       .hitScale = 0.2f,
       .tip = {150, -90},
       .markers = {chestMarker},
       .onMove = [this, boneCoversOff] { coverRule(boneCoversOff); }},
      // 11: saws along the dots around the heart
      {.picture = "Ph1_ToolUse_111.png",
       .anchor = {0.5f, 0.36f},
       .hitScale = 0.2f,
       .tip = {0, 140},
       .onPick = [this] { showCutterDots(); },
       .onMove = [this] { sawRule(); },
       .onRelease = [this] { showCutterDots(); }},
      // 12: pulls back the heart covers; the zoom popup opens after
      {.picture = "Ph1_ToolUse_12.png",
       .anchor = {0.2f, 0.6f},
       .hitScale = 0.2f,
       .tip = {150, -90},
       .markers = {chestMarker},
       .onMove = [this, heartCoversOff] { coverRule(heartCoversOff); }},
      // 13 to 15: clean the dirt spots in the popup, a pair each
      {.picture = "Ph1_ToolUse_13.png",
       .anchor = {0.1f, 0.9f},
       .hitScale = 0.2f,
       .tip = {0, 20},
       .clamp = {.minX = 167},
       .markers = dirtMarkers(pair13),
       .onMove = [this, pair13] { dirtRule(pair13); }},
      {.picture = "Ph1_ToolUse_14.png",
       .anchor = {0.3f, 0.7f},
       .hitScale = 0.2f,
       .tip = {-70, 0},
       .markers = dirtMarkers(pair14),
       .onMove = [this, pair14] { dirtRule(pair14); }},
      {.picture = "Ph1_ToolUse_15.png",
       .anchor = {1.0f, 1.0f},
       .hitScale = 0.1f,
       .tip = {-120, -40},
       .markers = dirtMarkers(pair15),
       .dress = [this](Sprite& s) { dressZapper(s); },
       .onMove = [this, pair15] { dirtRule(pair15); }},
      // 16: puts the heart covers back; the hand then holds the bone out
      {.picture = "Ph1_ToolUse_16.png",
       .anchor = {0.2f, 0.6f},
       .hitScale = 0.2f,
       .tip = {150, -90},
       .markers = {chestMarker},
       .onMove = [this, heartCoversBack] { coverRule(heartCoversBack); }},
      // 17: puts the bone covers back; the chest closes
      {.picture = "Ph1_ToolUse_16.png",
       .anchor = {0.2f, 0.6f},
       .hitScale = 0.2f,
       .tip = {150, -90},
       .markers = {chestMarker},
       .onMove = [this, boneCoversBack] { coverRule(boneCoversBack); }},
      // 18 to 20: stitches, lotion and the bandage that ends the operation
      {.picture = "Ph1_ToolUse_18.png",
       .anchor = {0.8f, 0.3f},
       .hitScale = 0.1f,
       .tip = {-70, 90},
       .onMove = [this] { stitchRule(); }},
      {.picture = "Ph1_ToolUse_19.png",
       .anchor = {0.8f, 0.3f},
       .tip = {-150, 100},
       .onMove = [this] { lotionRule(); }},
      {.picture = "Ph1_ToolUse_20.png",
       .anchor = {0.8f, 0.3f},
       .hitScale = 0.5f,
       .tip = {-30, 100},
       .onMove = [this] { bandageRule(0.5f); }},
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
