// Phase4's tool table: one row per tool, in panel order, with its picture, anchor, active
// area, tip offset, clamp, the rings it shows at the pick and the step it plays.
#include <array>

#include "hints/HintAnimation.h"
#include "phase4/Phase4.h"
#include "shell/SceneHelpers.h"

using engine::Sprite;
using engine::Vec2;
using operation::PaintDef;
using operation::RoundHintDef;
using operation::ToolRow;

namespace {
constexpr Vec2 kInjuryRing{221, 526};
constexpr Vec2 kScrape{229, 506};  // where the wipe and the spray work

// The places of the pictures for which `keep` (given each picture's handle) holds.
template <size_t N, class Keep>
std::vector<Vec2> placesOf(const std::array<engine::Handle<Sprite>, N>& sprites, Keep keep) {
  std::vector<Vec2> at;
  for (const auto& h : sprites)
    if (h && keep(h)()) at.push_back(h->getPosition());
  return at;
}

template <size_t N, class Keep>
std::vector<Vec2> firstPlaceOf(const std::array<engine::Handle<Sprite>, N>& sprites, Keep keep) {
  std::vector<Vec2> at = placesOf(sprites, keep);
  if (at.size() > 1) at.resize(1);
  return at;
}
}  // namespace

std::vector<ToolRow> Phase4::createTools() {
  using operation::hidden;
  using operation::notRemoved;
  using operation::shown;

  // The hook goes to the left side first; once that one is set, to the right, mirrored.
  const std::vector<RoundHintDef> hookRings{
      {.at = placeOf(imgTool4Right), .when = shown(imgTool4Left)},
      {.at = placeOf(imgTool4Left), .when = hidden(imgTool4Left)}};
  std::vector<RoundHintDef> dirtRings, stitchRings;
  for (int k = 0; k < kBoneDirts; ++k)
    dirtRings.push_back(
        {.layer = k, .at = placeOf(imgBoneDirt[k]), .when = notRemoved(imgBoneDirt[k])});
  for (int i = 0; i < kStitches; ++i)
    stitchRings.push_back(
        {.layer = i, .at = placeOf(imgTanka[i]), .delay = 0, .when = hidden(imgTanka[i])});

  return {
      // 1: wipes the muddy scrape away, its opacity the counter
      {.picture = "Ph4_ToolUse_1.png",
       .anchor = {0.5f, 0},
       .hitScale = 0.4f,
       .tip = {0, 60},
       .hints = {{.at = kInjuryRing}},
       .gesture = {{.points = {kScrape}, .rubs = 60}},
       .onMove = [this] { wipeRule(); }},
      // 2: sprayed where the scrape was
      {.picture = "Ph4_ToolUse_21.png",
       .anchor = {0.5f, 0},
       .hitScale = 0.4f,
       .tip = {0, 100},
       .hints = {{.at = kInjuryRing}},
       .gesture = {{.points = {kScrape}}},
       .onMove = [this] { sprayRule(); }},
      // 3: the scalpel paints the copy of the leg away along the cut
      {.picture = "Ph4_ToolUse_3.png",
       .anchor = {0.3f, 0.5f},
       .hitScale = 0.3f,
       .tip = {-90, 20},
       .hints = {{.at = kInjuryRing}},
       .gesture = {checkPointsGesture()},
       .paint = PaintDef{.copy = [this] { return legAndLineCopy(); },
                         .afterCopy = [this] { openCutUnderCopy(); },
                         .onCount = [this](int count) { cutCounted(count); },
                         .onDone = [this] { cutDone(); }}},
      // 4: a hook set on each side of the cut; the bone popup opens after the second
      {.picture = "Ph4_ToolUse_4.png",
       .anchor = {0.5f, 0},
       .hitScale = 0.4f,
       .tip = {0, 50},
       .hints = hookRings,
       .gesture = {{.points = {placeOf(imgTool4Left)}, .when = hidden(imgTool4Left)},
                   {.points = {placeOf(imgTool4Right)}}},
       .dress = [this](Sprite& s) { s.setFlippedX(imgTool4Left && imgTool4Left->isVisible()); },
       .onMove = [this] { hookRule(); }},
      // 5: glue on the bone's crack, in the popup; it cannot go left of the popup's edge
      {.picture = "Ph4_ToolUse_5.png",
       .anchor = {0.1f, 0.8f},
       .hitScale = 0.4f,
       .tip = {0, 50},
       .clamp = {.minX = 168},
       .hints = {{.at = {414, 620}}},
       .gesture = {{.points = {{412, 619}}}},
       .onMove = [this] { glueRule(); }},
      // 6: brushes the four specks of dirt off the bone, one per application
      {.picture = "Ph4_ToolUse_6.png",
       .anchor = {0.8f, 0.2f},
       .hitScale = 0.2f,
       .tip = {-190, 200},
       .hints = dirtRings,
       .gesture = {{.pointsNow =
                        [this] { return firstPlaceOf(imgBoneDirt, operation::notRemoved); }}},
       .dress =
           [](Sprite& s) {
             createSprite(&s, "Ph4_ToolUse_61.png", {28, s.getContentSize().height - 90}, -1);
           },
       .onMove = [this] { brushRule(); }},
      // 7: eight stitches along the closed cut
      {.picture = "Ph4_ToolUse_7.png",
       .anchor = {0.5f, 0.2f},
       .hitScale = 0.2f,
       .tip = {-20, 100},
       .hints = stitchRings,
       .gesture = {{.pointsNow = [this] { return placesOf(imgTanka, operation::hidden); }}},
       .onMove = [this] { stitchRule(); }},
      // 8: four bandage layers, one per application; the last ends the operation
      {.picture = "Ph4_ToolUse_8.png",
       .anchor = {0.5f, 0.2f},
       .hitScale = 0.5f,
       .tip = {-20, 50},
       .hints = {{.at = {238, 455}, .delay = 0}},
       .gesture = {{.points = {{237, 451}}}},
       .onMove = [this] { bandageRule(); }},
  };
}

// --- the rings

// Every lifted finger takes all rings away, whatever the tool did.
void Phase4::beforeToolRelease() {
  hideRings(0, kStitches - 1);
  if (HintAnimation* h = hintLayer(0)) h->HideHint();
}
