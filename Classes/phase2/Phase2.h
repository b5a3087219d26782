// Phase2: the second heart operation, 25 tools used one after another, with the zoom popup in
// which seven tools repair the heart: clips, a sore piece taken out, a patch and stitches.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "heart/HeartOperation.h"
#include "shell/SceneFactories.h"

class Phase2 : public heart::HeartOperation, public SceneFactories<Phase2> {
 public:
  static constexpr int kToolCount = 25;
  static constexpr int kPopupStitches = 4;

  using SceneFactories::create;
  using SceneFactories::createScene;
  Phase2();

  void createPopup() override;
  void openPopup() override;   // the backdrop and the heart; the repairs show as they are made
  void closePopup() override;  // everything but the clips, which the patch takes away
  using OperationScene::drawTexture;

  // What tests and the storyboard read.
  const std::vector<std::string>& iconNames() const { return toolImageNames; }

 protected:
  heart::HeartLayout heartLayout() const override;
  std::vector<engine::Vec2> panelHomes() const override;
  std::vector<std::string> panelIcons() const override;
  std::vector<operation::ToolRow> createTools() override;

 private:
  std::vector<operation::ToolRow> popupTools();  // tools 13 to 19

  // --- the zoom popup's steps (Phase2PopupSteps.cpp)
  void swabRule();
  void clipRule();
  void sealRule();
  void takePieceRule();
  void releasePiece();
  void sendHand(engine::Vec2 to, float seconds);
  void patchRule();
  void dropperRule();
  void dressDropper(engine::Sprite& tool);
  void standBottle();
  void removeBottle();

  std::vector<std::string> toolImageNames;
  engine::Handle<engine::Sprite> imgZoomBG, imgZoomHeart, imgZoomClip1, imgZoomClip2, imgZoomPatch;
  std::vector<engine::Handle<engine::Sprite>> popupTaka;
};
