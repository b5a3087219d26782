// Phase1: the first heart operation, 21 tools used one after another, with the zoom popup in
// which three tools clean the heart's dirt spots.
#pragma once

#include <memory>

#include "heart/HeartOperation.h"
#include "shell/SceneFactories.h"

// A pair of dirt spots in the zoom popup, cleaned by one tool spot by spot.
struct DirtPairValues {
  engine::Handle<engine::Sprite> a = {}, b = {};
  engine::Vec2 restA = {}, restB = {};
  float outWhenA = 1, inWhenA = 1;  // the hand-over when spot A completes the pair
  float outWhenB = 2, inWhenB = 2;  // and when spot B does
  float hold = 0;                   // the gate each hit sets (0: none)
  bool flash = false;               // the tool's sparkle child flashes on each hit
  bool closesPopup = false;
};

class Phase1 : public heart::HeartOperation, public SceneFactories<Phase1> {
 public:
  using SceneFactories::create;
  using SceneFactories::createScene;
  Phase1();

  void createPopup() override;

 protected:
  heart::HeartLayout heartLayout() const override;
  std::vector<engine::Vec2> panelHomes() const override;
  std::vector<std::string> panelIcons() const override;
  std::vector<operation::ToolRow> createTools() override;

 private:
  void dirtRule(const DirtPairValues& v);
  void dressZapper(engine::Sprite& tool);
  std::vector<operation::MarkerDef> dirtMarkers(const DirtPairValues& v) const;

  engine::Handle<engine::Sprite> imgZoomBG, imgZoomHeart, imgZoomHeartPopup;
  engine::Handle<engine::Sprite> imgHeartDirt11, imgHeartDirt12, imgHeartDirt21, imgHeartDirt22,
      imgHeartDirt31, imgHeartDirt32;
};
