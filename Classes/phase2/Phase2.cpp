// Phase2's scene: its factories, its table of positions and icon names, the zoom popup in which
// the heart is repaired, and the order of its touch tests around the frame's.
#include "phase2/Phase2.h"

#include "engine/core/director.h"
#include "heart/HeartActions.h"
#include "shell/SceneHelpers.h"
#include "shell/ScreenClass.h"

using engine::Sprite;
using engine::Vec2;

namespace {

// The zoom backdrop stands in a layer that is squashed and moved down: it is stretched further
// than a plain backdrop so that it still covers the window.
constexpr float kZoomBackdropStretch = 1.5f;

// Its own list: the first operation's icons for what both share, the repair's own in between.
std::vector<std::string> iconFileNames() {
  std::vector<std::string> names;
  for (int i = 0; i <= 12; ++i) names.push_back(getFormatedString("Ph1_Tool_%d.png", i));
  for (int k = 1; k <= 5; ++k) names.push_back(getFormatedString("Ph2_Tool_%d.png", k));
  names.push_back(getFormatedString("Ph1_Tool_%d.png", 18));
  for (const char* n : {"Ph2_Tool_6.png", "Ph1_Tool_10.png", "Ph1_Tool_10.png", "Ph1_Tool_18.png",
                        "Ph1_Tool_19.png", "Ph1_Tool_20.png"})
    names.push_back(n);
  return names;
}

}  // namespace

// The tall class moves the whole layer down, so the positions below carry no offset.
Phase2::Phase2()
    : HeartOperation(
          operation::OperationStyle{.name = "Phase2", .layerMovedDown = true, .painting = true}),
      toolImageNames(iconFileNames()) {}

heart::HeartLayout Phase2::heartLayout() const {
  engine::Size win = engine::Director::getInstance()->getWinSize();
  heart::HeartLayout L;
  L.off = 0;
  L.levelButton = {70, win.height - 70 + 2 * layoutOffsetY};
  L.background = sceneCentre();
  L.pillow = {388, 875};
  L.body = {297, 512};
  L.panel = {win.width / 2, 150};
  L.placedTool2 = {140, 264};
  L.placedTool2Z = 30;
  L.tool4Hand = {402, 843};
  L.tool4Blood = {406, 561};
  L.chest = {397, 497};
  L.spreader = {457, 508};
  L.innerHeart = {409, 518};
  L.heartCover2 = {351, 491};
  L.heartCover1 = {467, 495};
  L.heartBone = {406, 500};
  L.boneCover2 = {353, 499};
  L.boneCover1 = {469, 498};
  L.hand = {1211, 120};
  L.boneHeldOut = {398, 334};
  L.cutterDots = {{360, 598}, {342, 574}, {328, 553}, {315, 526}, {312, 493},
                  {316, 462}, {327, 429}, {345, 402}, {365, 394}, {451, 389},
                  {464, 404}, {479, 432}, {494, 460}, {503, 489}, {496, 519},
                  {488, 549}, {474, 574}, {451, 600}, {411, 614}};
  L.firstStitch = {396, 600};
  return L;
}

std::vector<Vec2> Phase2::panelHomes() const {
  std::vector<Vec2> homes{{384, 241}, {384, 241}, {384, 241}, {407, 261}, {384, 261},
                          {384, 201}, {384, 245}, {384, 241}, {384, 261}, {403, 259}};
  homes.resize(kToolCount, {384, 261});
  return homes;
}

std::vector<std::string> Phase2::panelIcons() const {
  return toolImageNames;
}

// --- the zoom popup

void Phase2::createPopup() {
  // Not the frame's popup pictures: this popup shows and hides its own (openPopup, closePopup).
  auto add = [this](engine::Handle<Sprite>& member, const char* name, const char* file, Vec2 at) {
    return keep(member, name, createSprite(this, file, at, 15));
  };
  // The backdrop and the heart, the large ones, wait until the popup is about to open.
  keep(imgZoomBG, "imgZoomBG", createPopupPicture(this, "Ph1_ZoomBG.png", sceneCentre(), 15))
      ->setScaleY(ScreenClass::tall() ? kZoomBackdropStretch : 1.0f);
  keep(imgZoomHeart, "imgZoomHeart",
       createPopupPicture(this, "Ph2_ZoomHeart1.png", {386, 656}, 15));
  add(imgZoomClip1, "imgZoomClip1", "Ph1_ZoomCutClip.png", {382, 842})->setVisible(false);
  add(imgZoomClip2, "imgZoomClip2", "Ph1_ZoomCutClip.png", {377, 768})->setVisible(false);
  add(imgZoomPatch, "imgZoomPatch", "Ph2_ToolUse_5.png", {326, 800})->setVisible(false);
  for (Vec2 at : {Vec2(313, 876), Vec2(360, 869), Vec2(302, 728), Vec2(350, 736)}) {
    auto stitch = createSprite(this, "taka.png", at, 15);
    stitch->setRotation(90);
    stitch->setVisible(false);
    keepIn(popupTaka, "popupTaka", stitch);
  }
}

void Phase2::openPopup() {
  heart::setShown(imgZoomBG, true);
  heart::setShown(imgZoomHeart, true);
}

void Phase2::closePopup() {
  heart::setShown(imgZoomBG, false);
  heart::setShown(imgZoomHeart, false);
  for (auto& s : popupTaka) heart::setShown(s, false);
  heart::setShown(imgZoomPatch, false);
}
