// The tool rows both heart operations build alike: one builder a row, taking the values that
// differ from one operation to the other; and the order of their own touch tests.
#include "engine/actions/actions.h"
#include "heart/HeartOperation.h"

namespace heart {

using engine::Sprite;
using operation::GestureKind;
using operation::GesturePart;
using operation::MarkerDef;
using operation::PaintDef;
using operation::ToolRow;

// --- tools 0 and 2 to 5

ToolRow HeartOperation::progressBarRow(float maxY, Vec2 marker, const ReadingValues& v) {
  // The move handler takes its own copy of v, because it runs long after this call has returned
  // and the caller's values may have been a temporary. The other builders here capture their
  // values the same way.
  return {.picture = "Ph1_ToolUse_0.png",
          .anchor = {0.7f, 0.8f},
          .tip = {-10, 150},
          .clamp = {.maxY = maxY},
          .markers = {{.at = marker}},
          .gesture = {{.points = {marker}}},
          .onMove = [this, v] { progressBarRule(v); }};
}

// Set knob_ before calling this. The tap part copies knob_.markerOnKnob while the row is being
// built, whereas the move handler reads knob_ afresh on each call, so a later change would reach
// the rule but not the hint.
ToolRow HeartOperation::tool2Row(const MarkerDef& marker) {
  return {.picture = "Ph1_ToolUse_2.png",
          .anchor = {0.1f, 0},
          // Reaches the cuff's middle (0.3 counted only its top edge): a cuff set down on the
          // marker counts.
          .hitScale = 0.6f,
          .tip = {10, 100},
          .markers = {marker},
          .gesture = {{.points = {marker.at}, .when = [this] { return !tool2SetDown(); }},
                      {.kind = GestureKind::Tap, .points = {knob_.markerOnKnob}}},
          .dress = [this](Sprite& s) { dressTool2(s); },
          .onMove = [this] { setDownTool2Rule(knob_.markerOnKnob); }};
}

ToolRow HeartOperation::readoutRow(Vec2 tip, Vec2 marker, const ReadingValues& v) {
  return {.picture = "Ph1_ToolUse_3.png",
          .tip = tip,
          .markers = {{.at = marker}},
          .gesture = {{.points = {marker}}},
          .dress = [this](Sprite& s) { dressReadout(s); },
          .onMove = [this, v] { readoutRule(v); }};
}

// The hint aims at the middle of v.target, the marker stands at its own point: moving one does not
// move the other.
ToolRow HeartOperation::armMeterRow(Vec2 tip, Vec2 marker, const ArmMeterValues& v) {
  return {.picture = "Ph1_ToolUse_4.png",
          .tip = tip,
          .markers = {{.at = marker, .delay = 1.0f}},
          .gesture = {{.points = {operation::middleOf(v.target)}}},
          .dress = [this](Sprite& s) { dressArmMeter(s); },
          .onMove = [this, v] { armMeterRule(v); },
          .onRelease = [this] { releaseArmMeter(); }};
}

ToolRow HeartOperation::syringeRow(Vec2 marker, Vec2 restAt) {
  return {.picture = "Ph1_ToolUse_5.png",
          .anchor = {0.8f, 0.3f},
          .hitScale = 0.1f,
          .tip = {-10, 200},
          .markers = {{.at = marker, .delay = 0.5f}},
          .gesture = {{.points = {marker}}},
          .onMove = [this, restAt] { syringeRule(restAt); }};
}

// --- tools 6, 8 and 9, 11, and the covers

ToolRow HeartOperation::markerLineRow() {
  // There is no onMove: the work hangs on the paint callbacks, which look at the scene when they
  // are called, not when the row is built.
  return {.picture = "Ph1_ToolUse_6.png",
          .anchor = {0.8f, 0.3f},
          .tip = {-10, 130},
          .gesture = {checkPointsGesture()},
          .paint = PaintDef{.copy = [this] { return bodyCopy(); },
                            .afterCopy = [this] { showMarkerLineUnderCopy(); },
                            .onDone = [this] { markerLineDone(); }}};
}

// The rubbed point is asked for through pointsNow, so it follows chestPoint() at the time of the
// hint. Rows that fill `points` with chestPoint() instead, such as the spreader's, keep the value
// it had when they were built.
ToolRow HeartOperation::wipeRow() {
  return {
      .picture = "Ph1_ToolUse_8.png",
      .anchor = {0.5f, 0.2f},
      .hitScale = 0.5f,
      .tip = {0, 130},
      .gesture = {{.pointsNow = [this] { return std::vector<Vec2>{chestPoint()}; }, .rubs = 60}},
      .iconStaysInPanel = true,
      .onMove = [this] { wipeRule(); }};
}

ToolRow HeartOperation::spreaderRow() {
  return {.picture = "Ph1_ToolUse_91.png",
          .anchor = {0.5f, 0.2f},
          .hitScale = 0.5f,
          .tip = {-50, 100},
          .markers = {chestMarker()},
          .gesture = {{.points = {chestPoint()}}},
          .onMove = [this] { spreaderRule(); }};
}

// The gesture has no fixed points, since the set of dots shrinks as they are sawn; dotsToSaw()
// works it out anew each time. The dots are refreshed both on pick and on release.
ToolRow HeartOperation::sawRow() {
  return {.picture = "Ph1_ToolUse_111.png",
          .anchor = {0.5f, 0.36f},
          .hitScale = 0.2f,
          .tip = {0, 140},
          .gesture = {{.pointsNow = [this] { return dotsToSaw(); }}},
          .onPick = [this] { showCutterDots(); },
          .onMove = [this] { sawRule(); },
          .onRelease = [this] { showCutterDots(); }};
}

MarkerDef HeartOperation::chestMarker() const {
  return {.at = chestPoint(), .delay = 0.5f};
}

// Common shape of the four cover rows; what differs comes in v. The callers pass a temporary, so
// the move handler must hold v by value, its afterLast included.
ToolRow HeartOperation::coverRow(const char* picture, const CoverValues& v) {
  return {.picture = picture,
          .anchor = {0.2f, 0.6f},
          .hitScale = 0.2f,
          .tip = {150, -90},
          .markers = {chestMarker()},
          .gesture = {{.points = {operation::middleOf(v.target)}}},
          .onMove = [this, v] { coverRule(v); }};
}

// Opening and closing mirror each other: restAt.x plus moveBy.x gives 226 - 130 = 96 and 454 + 130
// = 584, which are the rests boneCoversBackRow starts from. Change a number in one row and the
// other must follow. `off` enters y only, so the sums hold for any `off`.
ToolRow HeartOperation::boneCoversOffRow(float off) {
  return coverRow("Ph1_ToolUse_10.png",
                  {.pair = CoverPair::Bone,
                   .target = squareAround(chestPoint(), 60),
                   .stages = {{.restAt = {226, 596 - off},
                               .moveBy = {-130, 0},
                               .feedbackAt = Vec2(266, 596 - off)},
                              {.restAt = {454, 607 - off},
                               .moveBy = {130, 0},
                               .flipped = true,
                               .feedbackAt = Vec2(454, 607 - off)}},
                   .afterLast = [this](int tool) { handOver(tool, 0.5f, 3.0f); }});
}

// The same mirror as for the bone covers: 203 - 70 = 133 and 476 + 70 = 546 are the rests in
// heartCoversBackRow. The first stage names no feedback point; only the second does, at the loose
// bone.
ToolRow HeartOperation::heartCoversOffRow(float off) {
  return coverRow("Ph1_ToolUse_12.png",
                  {.pair = CoverPair::Heart,
                   .target = Rect(364, 457 - off, 60, 60),
                   .stages = {{.restAt = {203, 601 - off}, .moveBy = {-70, 0}},
                              {.restAt = {476, 603 - off},
                               .moveBy = {70, 0},
                               .flipped = true,
                               .feedbackAtBone = true}},
                   .afterLast = [this](int tool) {
                     // The popup is asked for at once but opened only 1.5 s later, and handOver is
                     // called in the same pass without waiting for it.
                     askForPopup();
                     scheduleOnce([this](float) { openPopup(); }, 1.5f, "openPopup");
                     handOver(tool, 1.0f);
                   }});
}

// The target comes from the caller here, while the other three cover rows work out their own.
ToolRow HeartOperation::heartCoversBackRow(float off, const Rect& target) {
  ToolRow row =
      coverRow("Ph1_ToolUse_16.png",
               {.pair = CoverPair::Heart,
                .closing = true,
                .target = target,
                .stages = {{.restAt = {133, 601 - off}, .moveBy = {70, 0}},
                           {.restAt = {546, 603 - off},
                            .moveBy = {-70, 0},
                            .flipped = true,
                            .feedbackAtBone = true}},
                .afterLast = [this](int tool) {
                  // handOver is not called, unlike in the other cover rows. The follower is passed
                  // on as tool + 1, so the tool numbered directly after this one must be the one
                  // meant to come next.
                  sinkIcon(tool, 1.0f);  // the next tool comes once the bone is back in place
                  handHoldsBoneOut(tool + 1);
                }});
  // Added behind the part coverRow made, so the covers' gesture stays first; its `when` holds it
  // back until the hand holds the bone out.
  row.gesture.push_back(boneBackGesture());
  return row;
}

ToolRow HeartOperation::boneCoversBackRow(float off, ChestClosingValues closing) {
  return coverRow("Ph1_ToolUse_16.png",
                  {.pair = CoverPair::Bone,
                   .closing = true,
                   .target = squareAround(chestPoint(), 60),
                   .stages = {{.restAt = {96, 596 - off}, .moveBy = {130, 0}},
                              {.restAt = {584, 607 - off},
                               .moveBy = {-130, 0},
                               .flipped = true,
                               .feedbackAtBone = true}},
                   .afterLast = [this, closing](int tool) {
                     // `closing` is copied into the inner callback too, which runs a second after
                     // afterLast has returned. The wait is an action on this node, so stopping the
                     // node's actions in that second would drop the closing of the chest.
                     runAction(engine::Sequence::create(
                         engine::DelayTime::create(1.0f),
                         engine::CallFunc::create([this, closing] { closeChest(closing); })));
                     handOver(tool, 0.5f, 3.0f);
                   }});
}

// --- the closing: stitches, lotion and the bandage

ToolRow HeartOperation::stitchRow() {
  // The hint and the rule must work on the same stitches: the gesture is given Taka, and
  // stitchRule() without values falls back to Taka as well.
  return {.picture = "Ph1_ToolUse_18.png",
          .anchor = {0.8f, 0.3f},
          .hitScale = 0.1f,
          .tip = {-70, 90},
          .gesture = {stitchesGesture(Taka)},
          .onMove = [this] { stitchRule(); }};
}

ToolRow HeartOperation::lotionRow(float hold) {
  return {.picture = "Ph1_ToolUse_19.png",
          .anchor = {0.8f, 0.3f},
          .tip = {-150, 100},
          .gesture = {{.points = {chestPoint()}, .rubs = 60}},
          .onMove = [this, hold] { lotionRule(hold); }};
}

ToolRow HeartOperation::bandageRow(float delayOut, float hold) {
  return {.picture = "Ph1_ToolUse_20.png",
          .anchor = {0.8f, 0.3f},
          .hitScale = 0.5f,
          .tip = {-30, 100},
          .gesture = {{.points = {chestPoint()}}},
          .onMove = [this, delayOut, hold] { bandageRule(delayOut, hold); }};
}

// --- the order of the heart operations' own touch tests around the frame's

void HeartOperation::beforePick() {
  // The result is dropped: a hit on the knob does not keep the frame from going on to its pick.
  turnKnob(knob_);
}

void HeartOperation::afterPick() {
  pickUpBone();
}

void HeartOperation::beforeToolMove() {
  dragBone();
}

void HeartOperation::beforeToolRelease() {
  dropBone();
}

// The bone goes first and the tool second, the same order as in an ordinary release, where
// beforeToolRelease() drops the bone.
void HeartOperation::dropWhatIsCarried() {
  dropBone();
  releaseTool();
}

}  // namespace heart

// --- what the idle hint shows beyond a row's own points

namespace heart {

// False as well while the picture does not exist yet, so the hint then still shows the setting
// down.
bool HeartOperation::tool2SetDown() const {
  return imgPlacedTool2 && imgPlacedTool2->isVisible();
}

// The dots not sawn yet; a sawn one is put far away.
std::vector<Vec2> HeartOperation::dotsToSaw() const {
  // Distance from the chest is the only sign that a dot is still to be sawn. A dot 390 away is
  // kept, one at 400 or more counts as sawn, so a layout must place its dots closer than that.
  std::vector<Vec2> left;
  for (const auto& dot : cutterHints)
    if (dot && dot->getPosition().distance(chestPoint()) < 400) left.push_back(dot->getPosition());
  return left;
}

// From stitch to stitch, over the ones not set yet.
GesturePart HeartOperation::stitchesGesture(
    const std::vector<engine::Handle<Sprite>>& stitches) const {
  // The vector is captured by reference, so it must outlive the gesture; a member such as Taka
  // does, a local one would not. In return the list is current at each call: with three of eleven
  // stitches visible, eight points are left.
  return {.pointsNow = [&stitches] {
    std::vector<Vec2> left;
    for (const auto& st : stitches)
      if (st && !st->isVisible()) left.push_back(st->getPosition());
    return left;
  }};
}

// The loose bone, taken from the hand that holds it out and laid back in the chest.
GesturePart HeartOperation::boneBackGesture() const {
  // Both points are read at each call, so the drag starts from where the bone is at that moment.
  return {.kind = GestureKind::Drag,
          .pointsNow =
              [this] {
                return std::vector<Vec2>{bonePoint(), layout_.heartBone};
              },
          .when = [this] { return boneHeldOut_; },
          .afterStep = true};
}

}  // namespace heart
