// Phase3: the stomach operation. Twelve tools examine and clean the belly; six germs are
// dragged to a plate and burst, eleven insects are squashed in a popup, and the medicine ends it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "operation/OperationScene.h"
#include "shell/SceneFactories.h"

class Phase3 : public operation::OperationScene, public SceneFactories<Phase3> {
 public:
  static constexpr int kToolCount = 12;
  static constexpr int kGerms = 6;
  static constexpr int kYellowDirts = 4;
  static constexpr int kRedSpots = 3;
  static constexpr int kInsects = 11;
  static constexpr int kDone = 10;  // the tag of a dirt ball or spot that has been dealt with
  // Children of pictures in the hand, found by their tags: the camera's needle and the
  // dropper's drop, and the medicine the spoon holds.
  static constexpr int kToolPartTag = 111;
  static constexpr int kSpoonFillTag = 22;
  // The bottle is not a panel tool: its active area sits this far from the finger.
  static constexpr engine::Vec2 kBottleTip{-130, -70};

  using SceneFactories::create;
  using SceneFactories::createScene;
  Phase3();

  void createInsectPopup();
  void openInsectPopup();
  void closeInsectPopup(float = 0);
  void createPopup() override { createInsectPopup(); }
  void openPopup() override { openInsectPopup(); }
  void closePopup() override { closeInsectPopup(); }

  // What tests, the plan of play and the storyboard read.
  HintAnimation* hint(int layer) const { return hintLayer(layer); }
  int bottle() const { return bottleState; }
  int germInHand() const { return selectedGerm; }
  bool isTool4Placed() const { return tool4Placed; }
  bool isInsectPopupOpen() const { return insectPopupOpen; }
  using OperationScene::sceneCentre;

 protected:
  void createLayout() override;
  std::vector<operation::ToolRow> createTools() override;
  void beforePick() override;
  void afterPick() override;
  void beforeToolMove() override;
  void beforeToolRelease() override;
  bool claimsTouch() const override { return !insectPopupOpen; }
  bool mayPick() const override;
  void dropWhatIsCarried() override;

 private:
  void createDressing();
  void createToolPictures();
  void createStomach();
  // --- the idle hint's points that move with the scene (Phase3Tools.cpp)
  static std::vector<engine::Vec2> firstOf(std::vector<engine::Vec2> points);
  template <size_t N>
  std::vector<engine::Vec2> notDone(
      const std::array<engine::Handle<engine::Sprite>, N>& sprites) const;
  std::vector<engine::Vec2> inLayer(const engine::Node* parent,
                                    std::vector<engine::Vec2> points) const;
  std::vector<engine::Vec2> pressButton() const;
  std::vector<engine::Vec2> germsInStomach() const;
  operation::GesturePart germsToPlate() const;
  operation::GesturePart germsBurst() const;
  std::vector<engine::Vec2> insectsLeft() const;
  std::vector<engine::Vec2> bottleToSpoon() const;
  void toolReleased();
  void showPlaceHint(const char* file, engine::Vec2 at);
  void removePlaceHint();
  engine::Vec2 inSpaceOf(const engine::Node& n) const;  // touchPos in n's parent's space
  void whiteFlash(float delay);
  static void blink(engine::Sprite& eyes);                 // shut for 0.2 s every 4.7 s, forever
  static void pop(engine::Node& parent, engine::Vec2 at);  // the burst of a germ or insect

  // --- examination (Phase3ExamSteps.cpp)
  // Tools 1 to 3: the tool rests on its target while its read-out plays, then hands over.
  struct ExamStep {
    engine::Vec2 target;  // what the active area's box must cover
    engine::Vec2 rest;    // where the tool goes to rest
    float moveTime, restTime;
    float iconBack, handOver;  // when the icon shows again (with the feedback), and hands over
    void (Phase3::*effect)();
  };
  void examRule(const ExamStep& step);
  void listenEffect();
  void thermometerEffect();
  void scanEffect();
  void placeTool4();
  void pressTool4();
  void tool4Done();
  void showStomach();
  bool pickGerm();
  void dragGerm();
  void returnGerm();
  bool burstPlateGerm();

  // --- cleaning (Phase3CleaningSteps.cpp)
  void showerRule();
  void tweezersRule();
  void suckerRule();
  void dropsRule();
  void dropOnSpot(int k);
  void dustRule(int delta);

  // --- insects and medicine (Phase3MedicineSteps.cpp)
  void magnifierRule();
  void squashInsects();
  bool takeBottle();
  void dragBottle();
  void releaseBottle();
  void spoonRule();
  void showFinalPicture();

  // --- the stomach operation's own members (names as the game's design uses them)
  engine::Handle<engine::Sprite> imgWhiteFlash, imgPillow, imgBody, imgBodyBlink;
  int bottleState = 0;
  engine::Handle<engine::Sprite> imgBottle, imgTool12Use, imgTool12Fill;
  engine::Handle<engine::Sprite> imgTool1Effect, imgThermometer, imgTool3Effect;
  bool tool4Placed = false;
  int selectedGerm = -1;
  engine::Handle<engine::Sprite> imgStomach, imgGermPlate;
  std::array<engine::Handle<engine::Sprite>, kGerms> imgStomachGerms, imgPlateGerms;
  engine::Handle<engine::Sprite> imgTool6Target;
  std::array<engine::Handle<engine::Sprite>, kYellowDirts> imgYellowDirt;
  std::array<engine::Handle<engine::Sprite>, kRedSpots> imgRedDirt;
  engine::Handle<engine::Sprite> imgDust;
  bool insectPopupOpen = false;
  engine::Handle<engine::Sprite> imgInsectPopup;
  std::array<engine::Handle<engine::Sprite>, kInsects> imgInsects;
  engine::Handle<engine::Sprite> imgPlaceHint;
};
