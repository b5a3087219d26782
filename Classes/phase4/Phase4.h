// Phase4: the leg operation. Eight tools treat the leg in turn (wipe, spray, cut, hooks, the
// bone popup's glue and brush, stitches, bandage), hinted by rings of the hint overlay.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "operation/OperationScene.h"
#include "shell/SceneFactories.h"

class Phase4 : public operation::OperationScene, public SceneFactories<Phase4> {
 public:
  static constexpr int kToolCount = 8;
  static constexpr int kStitches = 8;
  static constexpr int kBandageLayers = 4;
  static constexpr int kBoneDirts = 4;

  using SceneFactories::create;
  using SceneFactories::createScene;
  Phase4();

  void createPopup() override;
  void closePopup() override;  // also closes the wound a second later
  using OperationScene::drawTexture;

  // What tests and the storyboard read.
  HintAnimation* hint(int layer) const { return hintLayer(layer); }

 protected:
  void createLayout() override;
  std::vector<operation::ToolRow> createTools() override;
  void createCheckPoints() override;
  void beforeToolRelease() override;

 private:
  void createWoundPictures();
  void closeWound();

  // --- the steps, one small function each (Phase4Steps.cpp, Phase4BoneSteps.cpp)
  void wipeRule();
  void sprayRule();
  std::vector<engine::Node*> legAndLineCopy();
  void openCutUnderCopy();
  void cutCounted(int count);
  void cutDone();
  void hookRule();
  void placeLeftHook();
  void placeRightHook();
  void glueRule();
  void brushRule();
  void brushAway(int dirt);
  void stitchRule();
  void bandageRule();

  // --- the leg operation's own members (names as the game's design uses them)
  engine::Handle<engine::Sprite> imgChair, imgCharacter, imgCharacterBlink, imgLeg, imgLegCloth;
  engine::Handle<engine::Sprite> imgTool1Injury, imgTool3Line, imgTool3Injury;
  engine::Handle<engine::Sprite> imgTool4Left, imgTool4Right;
  std::array<engine::Handle<engine::Sprite>, kStitches> imgTanka;
  std::array<engine::Handle<engine::Sprite>, kBandageLayers> imgPata;
  engine::Handle<engine::Sprite> imgPopupBg, imgBonePopup, imgBoneInjury;
  std::array<engine::Handle<engine::Sprite>, kBoneDirts> imgBoneDirt;
};
