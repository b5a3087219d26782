// Phase2's tool table: one row per tool, in panel order, with its pictures, anchors, active
// areas and markers, and the shared heart step it plays with this operation's values.
#include "engine/actions/actions.h"
#include "phase2/Phase2.h"

using engine::Rect;
using engine::Sprite;
using engine::Vec2;
using operation::PaintDef;
using operation::ToolRow;

namespace {
// Tool 1 pushed right stops at this x, its active area then at kStethoscopeAreaX.
constexpr float kStethoscopeMaxX = 397;
constexpr float kStethoscopeAreaX = 497;
}  // namespace

std::vector<ToolRow> Phase2::createTools() {
  knob_ = {.tool = 2,
           .markerOnKnob = {418, 322},
           .holdPerTurn = 0.5f,
           .holdOnLastTurn = 1.0f,
           .feedbackAt = {133, 461}};

  std::vector<ToolRow> rows{
      // 0: held on the chest while the progress bar fills
      progressBarRow(734, {400, 780}, {{412, 606}, {412, 606}}),
      // 1: held on the chest while the heart meter blinks; pushed right, its area stops short
      {.picture = "Ph1_ToolUse_1.png",
       .anchor = {0.75f, 0.5f},
       .tip = {150, 150},
       .clamp = {.maxX = kStethoscopeMaxX},
       .markers = {{.at = {499, 573}}, {.at = {296, 570}, .slot = 1}},
       .gesture = {{.points = {{499, 573}}}},
       .onMove =
           [this, v = heart::ReadingValues{{335, 423}, {402, 552}}] {
             if (touchPos.x >= kStethoscopeMaxX)
               if (Sprite* area = hitArea()) area->setPositionX(kStethoscopeAreaX);
             heartMeterRule(v);
           }},
      // 2: the pump set on the arm; it is then pressed three times
      tool2Row({.at = {156, 375}}),
      // 3: held to the head: the number shows
      readoutRow({10, 80}, {326, 935}, {{330, 852}, {215, 850}}),
      // 4: taken to the arm: readings and dripping blood
      armMeterRow({70, 90}, {406, 561}, {Rect(396, 551, 60, 60), {334, 460}, {406, 561}}),
      // 5: applied at one spot; its picture changes
      syringeRow({294, 565}, {301, 340}),
      // 6: the marker line, painted
      markerLineRow(),
      // 7: the cut along it, painted
      {.picture = "Ph1_ToolUse_7.png",
       .anchor = {0.8f, 0.3f},
       .tip = {-100, 160},
       .gesture = {checkPointsGesture()},
       .paint = PaintDef{.copy = [this] { return bodyAndLineCopy(); },
                         .afterCopy = [this] { showCutUnderCopy(); },
                         .onDone = [this] { cutDone(); }}},
      // 8: wipes the cut; its icon stays on the panel
      wipeRow(),
      // 9: the spreader opens the chest
      spreaderRow(),
      // 10: opens the bone covers, left then right
      boneCoversOffRow(0),
      // 11: cuts along the dots; the hand lifts the bone out
      sawRow(),
      // 12: opens the heart covers; the zoom popup opens after
      heartCoversOffRow(0),
  };
  for (ToolRow& r : popupTools()) rows.push_back(std::move(r));
  std::vector<ToolRow> closing{
      // 20: closes the heart covers; the hand then brings the bone back
      heartCoversBackRow(0, Rect(364, 457, 60, 60)),
      // 21: closes the bone covers; the chest closes
      boneCoversBackRow(0, {.bloodShowsAgain = false}),
      // 22 to 24: stitches, lotion and the bandage that ends the operation
      stitchRow(),
      lotionRow(0.5f),
      bandageRow(0.5f, 0.5f),
  };
  for (ToolRow& r : closing) rows.push_back(std::move(r));
  return rows;
}
