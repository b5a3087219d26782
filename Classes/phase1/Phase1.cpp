// Phase1's scene: its factories, its table of positions, the zoom popup with the heart's dirt
// spots, and the order of its touch tests around the frame's.
#include "phase1/Phase1.h"

#include "engine/core/director.h"
#include "shell/SceneHelpers.h"
#include "shell/ScreenClass.h"

using engine::Vec2;

// Unlike Phase2, the style leaves layerMovedDown unset, so the positions in heartLayout and
// createTools carry layoutOffsetY themselves.
Phase1::Phase1() : HeartOperation(operation::OperationStyle{.name = "Phase1", .painting = true}) {}

// Most points on the bed subtract the offset while the level button adds it: with an offset of 50,
// the body's y is 462 and the button's is 20 below the window's top.
heart::HeartLayout Phase1::heartLayout() const {
  const float off = layoutOffsetY;
  engine::Size win = engine::Director::getInstance()->getWinSize();
  heart::HeartLayout L;
  L.off = off;
  L.levelButton = {70, win.height - 70 + off};
  L.pillow = {388, 875 - off};
  L.body = {297, 512 - off};
  L.panel = {win.width / 2, 150 - off};
  L.placedTool2 = {131, 112};
  L.placedTool2Z = 31;
  L.tool4Hand = {402, 693};
  L.tool4Blood = {408, 406};
  L.chest = {397, 497 - off};
  L.spreader = {457, 508 - off};
  L.innerHeart = {372, 374};  // the heart alone has no offset term
  L.heartCover2 = {351, 491 - off};
  L.heartCover1 = {467, 495 - off};
  L.heartBone = {406, 500 - off};
  L.boneCover2 = {353, 499 - off};
  L.boneCover1 = {469, 498 - off};
  L.hand = {1211, 110 - off};
  L.boneHeldOut = {398, 334 - off};
  // The dots are written without the offset, which is taken off as each is stored. Their order
  // runs down one side, y 598 to 394, then up the other, 389 to 614.
  for (Vec2 p : {Vec2(360, 598), Vec2(342, 574), Vec2(328, 553), Vec2(315, 526), Vec2(312, 493),
                 Vec2(316, 462), Vec2(327, 429), Vec2(345, 402), Vec2(365, 394), Vec2(451, 389),
                 Vec2(464, 404), Vec2(479, 432), Vec2(494, 460), Vec2(503, 489), Vec2(496, 519),
                 Vec2(488, 549), Vec2(474, 574), Vec2(451, 600), Vec2(411, 614)})
    L.cutterDots.push_back({p.x, p.y - off});
  L.firstStitch = {396, 600 - off};
  return L;
}

// The index is the tool's number, so these 21 entries must stay in step with panelIcons and the
// rows of createTools.
std::vector<Vec2> Phase1::panelHomes() const {
  return {{384, 241}, {384, 241}, {384, 241}, {407, 261}, {384, 261}, {384, 201}, {384, 245},
          {384, 241}, {384, 261}, {403, 259}, {384, 261}, {384, 261}, {384, 261}, {384, 201},
          {384, 201}, {384, 241}, {384, 261}, {384, 261}, {384, 261}, {384, 261}, {384, 261}};
}

std::vector<std::string> Phase1::panelIcons() const {
  return numberedIcons("Ph1_Tool_%d.png", 21, 0);
}

// This has to run before createTools, which copies the spots' handles and reads their positions
// for the markers; an empty handle would put its marker at kSentinel, and dirtRule would skip that
// spot.
void Phase1::createPopup() {
  engine::Size win = engine::Director::getInstance()->getWinSize();
  ScreenClass::stretchBackdrop(
      *keepInPopup(imgZoomBG, "imgZoomBG", "Ph1_ZoomBG.png", {win.width / 2, win.height / 2}));
  keepInPopup(imgZoomHeart, "imgZoomHeart", "Ph1_ZoomHeart.png", {386, 656});
  keepInPopup(imgZoomHeartPopup, "imgZoomHeartPopup", "Ph1_ZoomHeartPopup.png", {386, 656});
  // Tools 13 to 15 take these in pairs. Moving a spot moves its marker and feedback too, but not
  // the tool's resting place, restA or restB in createTools.
  keepInPopup(imgHeartDirt11, "imgHeartDirt11", "Popup_HeartDirt11.png", {189, 697});
  keepInPopup(imgHeartDirt12, "imgHeartDirt12", "Popup_HeartDirt12.png", {580, 532});
  keepInPopup(imgHeartDirt21, "imgHeartDirt21", "Popup_HeartDirt21.png", {360, 616});
  keepInPopup(imgHeartDirt22, "imgHeartDirt22", "Popup_HeartDirt22.png", {77, 794});
  keepInPopup(imgHeartDirt31, "imgHeartDirt31", "Popup_HeartDirt31.png", {376, 709});
  keepInPopup(imgHeartDirt32, "imgHeartDirt32", "Popup_HeartDirt32.png", {518, 626});
}
