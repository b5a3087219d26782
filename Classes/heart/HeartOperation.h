// What the two heart operations share: the patient and chest pictures, built from one table of
// positions, and the steps both operations play, each a function of a row of values.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/action.h"
#include "engine/scene/label.h"
#include "engine/scene/progress_timer.h"
#include "operation/OperationScene.h"

namespace heart {

using engine::Rect;
using engine::Vec2;

// Where the heart pictures lie in one operation (`off` already applied where it enters).
struct HeartLayout {
  float off = 0;  // enters the check points
  Vec2 levelButton;
  std::optional<Vec2> background = {};  // none: the window's centre
  Vec2 pillow, body;
  Vec2 panel;
  Vec2 placedTool2;
  int placedTool2Z = 31;
  Vec2 tool4Hand, tool4Blood;
  Vec2 chest;  // the cut lines, the chest pictures, lotion and bandage
  Vec2 spreader;
  Vec2 innerHeart;
  Vec2 heartCover2, heartCover1, heartBone, boneCover2, boneCover1;
  Vec2 hand;
  Vec2 boneHeldOut;  // where the assistant's hand holds the loose bone
  std::vector<Vec2> cutterDots;
  Vec2 firstStitch;  // the eleven stitches go down from here, 20 apart
};

// A picture reading: the tool rests on the patient while the reading shows (tools 0 and 1).
struct ReadingValues {
  Vec2 restAt = {};
  Vec2 feedbackAt = {};
};

// Tool 2 once set down: three turns of its knob.
struct KnobValues {
  int tool = 2;
  Vec2 markerOnKnob = {};
  float holdPerTurn = 1.0f;
  float holdOnLastTurn = 0;  // 0: the per-turn hold stands
  Vec2 feedbackAt = {};
};

// The meter taken to the arm (tool 4).
struct ArmMeterValues {
  Rect target = {};
  Vec2 restAt = {};
  Vec2 feedbackAt = {};
};

// One stage of a two-stage cover tool.
struct CoverStage {
  Vec2 restAt = {};
  Vec2 moveBy = {};
  bool flipped = false;
  std::optional<Vec2> feedbackAt = {};
  bool feedbackAtBone = false;  // at wherever the loose bone is at that moment
};

enum class CoverPair { Bone, Heart };

// Tools that pull back or put back a pair of covers, the left one first.
struct CoverValues {
  CoverPair pair = CoverPair::Bone;
  bool closing = false;  // false: 100 % to 0 %; true: 0 % to 100 %
  Rect target = {};      // tested against the active area's position
  CoverStage stages[2] = {};
  std::function<void(int tool)> afterLast = {};  // the hand-over and what the last stage starts
};

// What the chest shows again as it closes, besides the opened cut.
struct ChestClosingValues {
  bool bloodShowsAgain = true;  // the blood picture, wiped away by tool 8 (shown only in Phase1)
};

// Stitches set one by one with the needle: the body's row by default.
struct StitchValues {
  std::vector<engine::Handle<engine::Sprite>>* stitches = nullptr;  // none: Taka
  bool marksEach = false;  // stitch k has marker k, taken away when it is set
  bool logsCount = true;
  float outDelay = 0.5f, inDelay = 3.0f;
};

class HeartOperation : public operation::OperationScene {
 public:
  // What tests read (the pictures they find by name).
  int boneDrag() const { return boneDragState; }
  const HeartLayout& layout() const { return layout_; }

 protected:
  using OperationScene::OperationScene;

  virtual HeartLayout heartLayout() const = 0;
  virtual std::vector<Vec2> panelHomes() const = 0;
  virtual std::vector<std::string> panelIcons() const = 0;
  void createLayout() override;
  void createCheckPoints() override;
  engine::ProgressTimer* cover(CoverPair pair, int which) const;  // which: 1 or 2

  // The order of the heart operations' own touch tests around the frame's.
  void beforePick() override;
  void afterPick() override;
  void beforeToolMove() override;
  void beforeToolRelease() override;
  void dropWhatIsCarried() override;

  // --- the rows both operations build alike, from this operation's values (HeartToolRows.cpp)
  operation::ToolRow progressBarRow(float maxY, Vec2 marker, const ReadingValues& v);  // tool 0
  operation::ToolRow tool2Row(const operation::MarkerDef& marker);  // tool 2; its knob: knob_
  operation::ToolRow readoutRow(Vec2 tip, Vec2 marker, const ReadingValues& v);    // tool 3
  operation::ToolRow armMeterRow(Vec2 tip, Vec2 marker, const ArmMeterValues& v);  // tool 4
  operation::ToolRow syringeRow(Vec2 marker, Vec2 restAt);                         // tool 5
  operation::ToolRow markerLineRow();                                              // tool 6
  operation::ToolRow wipeRow();                                                    // tool 8
  operation::ToolRow spreaderRow();                                                // tool 9
  operation::ToolRow sawRow();                                                     // tool 11
  // The cover tools; `off` moves their rests and the heart's square up.
  operation::ToolRow boneCoversOffRow(float off);
  operation::ToolRow heartCoversOffRow(float off);  // the zoom popup opens after
  operation::ToolRow heartCoversBackRow(float off, const Rect& target);
  operation::ToolRow boneCoversBackRow(float off,
                                       ChestClosingValues closing);  // chest closes after
  operation::ToolRow stitchRow();
  operation::ToolRow lotionRow(float hold);
  operation::ToolRow bandageRow(float delayOut, float hold);

  // --- the patient sleeps from the breathing mask until the operation is over
  void fallAsleep();
  void wakeUp();

  // --- tools 0 to 5
  void progressBarRule(const ReadingValues& v);
  void heartMeterRule(const ReadingValues& v);
  void setDownTool2Rule(Vec2 markerOnKnob);
  bool turnKnob(const KnobValues& v);  // from touch began; true when the knob was hit
  void readoutRule(const ReadingValues& v);
  void armMeterRule(const ArmMeterValues& v);
  void syringeRule(Vec2 restAt);
  void releaseArmMeter();
  void dressReadout(engine::Sprite& tool);
  void dressArmMeter(engine::Sprite& tool);
  void dressTool2(engine::Sprite& tool);

  // --- tools 6 to 11
  std::vector<engine::Node*> bodyCopy() const;
  std::vector<engine::Node*> bodyAndLineCopy() const;
  void showMarkerLineUnderCopy();
  void showCutUnderCopy();
  void markerLineDone();
  void cutDone();
  void wipeRule();
  void spreaderRule();
  void coverRule(const CoverValues& v);
  void sawRule();
  void showCutterDots();

  // --- the bone, and tools 17 to 20 of the closing
  void handHoldsBoneOut(int nextTool);  // the tool that comes once the bone is in place
  bool pickUpBone();                    // from touch began
  void dragBone();                      // from touch moved
  void dropBone();                      // from touch ended
  void closeChest(const ChestClosingValues& v);
  void stitchRule(const StitchValues& v = {});
  void lotionRule(float hold = 1.0f);
  void bandageRule(float delayOut, float hold = 1.0f);

  engine::IntervalPtr boneIntoHand() const;  // to where the hand holds it, turned 70
  // The heart, its covers, the bones and their covers: what the open chest shows.
  std::vector<engine::Node*> chestContents() const;
  Vec2 chestPoint() const;
  Vec2 bonePoint() const;
  operation::MarkerDef chestMarker() const;

  // --- gestures of the idle hint that read the scene
  bool tool2SetDown() const;
  std::vector<Vec2> dotsToSaw() const;
  operation::GesturePart stitchesGesture(
      const std::vector<engine::Handle<engine::Sprite>>& stitches) const;
  operation::GesturePart boneBackGesture() const;

  // --- the heart operations' own members (names as the game's design uses them)
  engine::Handle<engine::Sprite> imgPillow, imgBody, imgBodyBlink;
  engine::Handle<engine::Sprite> imgBodyAsleep;    // eyes shut and mouth at rest, from mask to end
  engine::Handle<engine::Sprite> imgMeterReading;  // the number tool 4 shows, a picture
  engine::Handle<engine::Sprite> imgProgressBack;
  engine::Handle<engine::ProgressTimer> progressBar;
  engine::Handle<engine::Sprite> imgHeartMeter, imgPlacedTool2, imgTool4Hand, imgTool4Blood;
  engine::Handle<engine::Sprite> imgTool6Line, imgTool1Line1, imgTool1Line2, imgTool1Line3;
  engine::Handle<engine::Sprite> imgSpreader, imgChestUpper, imgChestRed, imgInnerHeart;
  engine::Handle<engine::ProgressTimer> heartCover2, heartCover1;
  engine::Handle<engine::Sprite> imgHeartBone1, imgHeartBone2;
  engine::Handle<engine::ProgressTimer> boneCover2, boneCover1;
  std::vector<engine::Handle<engine::Sprite>> Taka;
  engine::Handle<engine::Sprite> imgTakaLotion, imgTakaPatto;
  std::vector<engine::Handle<engine::Sprite>> cutterHints;
  engine::Handle<engine::Sprite> imgHand;
  int boneDragState = 0;
  bool boneHeldOut_ = false;  // the hand holds the bone out and it may be taken
  int boneNextTool_ = -1;
  KnobValues knob_;  // each operation's own, set where it builds its rows

 private:
  void createWorkingPictures();
  operation::ToolRow coverRow(const char* picture, const CoverValues& v);
  HeartLayout layout_;
};

}  // namespace heart
