// Phase2's tool table: one row per tool, in panel order, with its pictures, anchors, active
// areas and markers, and the shared heart step it plays with this operation's values.
#include "engine/actions/actions.h"
#include "phase2/Phase2.h"

using engine::Rect;
using engine::Sprite;
using engine::Vec2;
using heart::CoverPair;
using operation::MarkerDef;
using operation::PaintDef;
using operation::ToolRow;

namespace {
// Tool 1 pushed right stops at this x, its active area then at kStethoscopeAreaX.
constexpr float kStethoscopeMaxX = 397;
constexpr float kStethoscopeAreaX = 497;
}  // namespace

std::vector<ToolRow> Phase2::createTools() {
  const Vec2 chest = chestPoint();
  const Rect chestSquare = squareAround(chest, 60);
  const Rect heartSquare(364, 457, 60, 60);
  const MarkerDef chestMarker{.at = chest, .delay = 0.5f};
  knob_ = {.tool = 2,
           .markerOnKnob = {418, 322},
           .holdPerTurn = 0.5f,
           .holdOnLastTurn = 1.0f,
           .feedbackAt = {133, 461}};

  const heart::CoverValues boneCoversOff{
      .pair = CoverPair::Bone,
      .target = chestSquare,
      .stages = {{.restAt = {226, 596}, .moveBy = {-130, 0}, .feedbackAt = Vec2(266, 596)},
                 {.restAt = {454, 607},
                  .moveBy = {130, 0},
                  .flipped = true,
                  .feedbackAt = Vec2(454, 607)}},
      .afterLast = [this](int tool) { handOver(tool, 0.5f, 3.0f); }};
  const heart::CoverValues heartCoversOff{
      .pair = CoverPair::Heart,
      .target = heartSquare,
      .stages =
          {{.restAt = {203, 601}, .moveBy = {-70, 0}},
           {.restAt = {476, 603}, .moveBy = {70, 0}, .flipped = true, .feedbackAtBone = true}},
      .afterLast = [this](int tool) {
        scheduleOnce([this](float) { openPopup(); }, 1.5f, "openPopup");
        handOver(tool, 1.0f);
      }};
  const heart::CoverValues heartCoversBack{
      .pair = CoverPair::Heart,
      .closing = true,
      .target = heartSquare,
      .stages =
          {{.restAt = {133, 601}, .moveBy = {70, 0}},
           {.restAt = {546, 603}, .moveBy = {-70, 0}, .flipped = true, .feedbackAtBone = true}},
      .afterLast = [this](int tool) {
        sinkIcon(tool, 1.0f);  // the next tool comes once the bone is back in place
        handHoldsBoneOut(tool + 1);
      }};
  const heart::CoverValues boneCoversBack{
      .pair = CoverPair::Bone,
      .closing = true,
      .target = chestSquare,
      .stages =
          {{.restAt = {96, 596}, .moveBy = {130, 0}},
           {.restAt = {584, 607}, .moveBy = {-130, 0}, .flipped = true, .feedbackAtBone = true}},
      .afterLast = [this](int tool) {
        runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                           engine::CallFunc::create([this] { closeChest(); })));
        handOver(tool, 0.5f, 3.0f);
      }};

  std::vector<ToolRow> rows{
      // 0: held on the chest while the progress bar fills
      {.picture = "Ph1_ToolUse_0.png",
       .anchor = {0.7f, 0.8f},
       .tip = {-10, 150},
       .clamp = {.maxY = 734},
       .markers = {{.at = {400, 780}}},
       .onMove = [this, v = heart::ReadingValues{{412, 606}, {412, 606}}] { progressBarRule(v); }},
      // 1: held on the chest while the heart meter blinks; pushed right, its area stops short
      {.picture = "Ph1_ToolUse_1.png",
       .anchor = {0.75f, 0.5f},
       .tip = {150, 150},
       .clamp = {.maxX = kStethoscopeMaxX},
       .markers = {{.at = {499, 573}}, {.at = {296, 570}, .slot = 1}},
       .onMove =
           [this, v = heart::ReadingValues{{335, 423}, {402, 552}}] {
             if (touchPos.x >= kStethoscopeMaxX)
               if (Sprite* area = hitArea()) area->setPositionX(kStethoscopeAreaX);
             heartMeterRule(v);
           }},
      // 2: the pump set on the arm; it is then pressed three times
      {.picture = "Ph1_ToolUse_2.png",
       .anchor = {0.1f, 0},
       .tip = {10, 100},
       .markers = {{.at = {156, 375}, .z = 31}},
       .dress = [this](Sprite& s) { dressTool2(s); },
       .onMove = [this] { setDownTool2Rule(knob_.markerOnKnob); }},
      // 3: held to the head: the number shows
      {.picture = "Ph1_ToolUse_3.png",
       .tip = {10, 80},
       .markers = {{.at = {326, 935}}},
       .dress = [this](Sprite& s) { dressReadout(s); },
       .onMove = [this, v = heart::ReadingValues{{330, 852}, {215, 850}}] { readoutRule(v); }},
      // 4: taken to the arm: readings and dripping blood
      {.picture = "Ph1_ToolUse_4.png",
       .tip = {70, 90},
       .markers = {{.at = {406, 561}, .delay = 1.0f}},
       .dress = [this](Sprite& s) { dressArmMeter(s); },
       .onMove =
           [this, v = heart::ArmMeterValues{Rect(396, 551, 60, 60), {334, 460}, {406, 561}}] {
             armMeterRule(v);
           },
       .onRelease = [this] { releaseArmMeter(); }},
      // 5: applied at one spot; its picture changes
      {.picture = "Ph1_ToolUse_5.png",
       .anchor = {0.8f, 0.3f},
       .hitScale = 0.1f,
       .tip = {-10, 200},
       .markers = {{.at = {294, 565}, .delay = 0.5f}},
       .onMove =
           [this] {
             syringeRule({301, 340});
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
       .tip = {-100, 160},
       .paint = PaintDef{.copy = [this] { return bodyAndLineCopy(); },
                         .afterCopy = [this] { showCutUnderCopy(); },
                         .onDone = [this] { cutDone(); }}},
      // 8: wipes the cut; its icon stays on the panel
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
      // 10: opens the bone covers, left then right
      {.picture = "Ph1_ToolUse_10.png",
       .anchor = {0.2f, 0.6f},
       .hitScale = 0.2f,
       .tip = {150, -90},
       .markers = {chestMarker},
       .onMove = [this, boneCoversOff] { coverRule(boneCoversOff); }},
      // 11: cuts along the dots; the hand lifts the bone out
      {.picture = "Ph1_ToolUse_111.png",
       .anchor = {0.5f, 0.36f},
       .hitScale = 0.2f,
       .tip = {0, 140},
       .onPick = [this] { showCutterDots(); },
       .onMove = [this] { sawRule(); },
       .onRelease = [this] { showCutterDots(); }},
      // 12: opens the heart covers; the zoom popup opens after
      {.picture = "Ph1_ToolUse_12.png",
       .anchor = {0.2f, 0.6f},
       .hitScale = 0.2f,
       .tip = {150, -90},
       .markers = {chestMarker},
       .onMove = [this, heartCoversOff] { coverRule(heartCoversOff); }},
  };
  for (ToolRow& r : popupTools()) rows.push_back(std::move(r));
  std::vector<ToolRow> closing{
      // 20: closes the heart covers; the hand then brings the bone back
      {.picture = "Ph1_ToolUse_16.png",
       .anchor = {0.2f, 0.6f},
       .hitScale = 0.2f,
       .tip = {150, -90},
       .markers = {chestMarker},
       .onMove = [this, heartCoversBack] { coverRule(heartCoversBack); }},
      // 21: closes the bone covers; the chest closes
      {.picture = "Ph1_ToolUse_16.png",
       .anchor = {0.2f, 0.6f},
       .hitScale = 0.2f,
       .tip = {150, -90},
       .markers = {chestMarker},
       .onMove = [this, boneCoversBack] { coverRule(boneCoversBack); }},
      // 22 to 24: stitches, lotion and the bandage that ends the operation
      {.picture = "Ph1_ToolUse_18.png",
       .anchor = {0.8f, 0.3f},
       .hitScale = 0.1f,
       .tip = {-70, 90},
       .onMove = [this] { stitchRule(); }},
      {.picture = "Ph1_ToolUse_19.png",
       .anchor = {0.8f, 0.3f},
       .tip = {-150, 100},
       .onMove = [this] { lotionRule(0.5f); }},
      {.picture = "Ph1_ToolUse_20.png",
       .anchor = {0.8f, 0.3f},
       .hitScale = 0.5f,
       .tip = {-30, 100},
       .onMove = [this] { bandageRule(0.5f, 0.5f); }},
  };
  for (ToolRow& r : closing) rows.push_back(std::move(r));
  return rows;
}
