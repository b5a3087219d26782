// Phase4's scene: its factories, the patient in the chair with the injured leg, the panel of
// eight tools, the wound, stitch and bandage pictures, and the bone popup.
#include "phase4/Phase4.h"

#include "engine/actions/actions.h"
#include "engine/actions/animate.h"
#include "engine/core/director.h"
#include "shell/Globals.h"
#include "shell/SceneHelpers.h"

using namespace engine;

namespace {

// A handle whose sprite is gone or was never set is passed over, so callers need no check of their
// own.
template <class T>
void hide(const Handle<T>& h) {
  if (T* n = h.get()) n->setVisible(false);
}

// The hooks are created at these places, and closeWound brings them back here. placeRightHook
// pulls them apart from here: the left one from x 139 to 125, the right one from 329 to 338.
constexpr Vec2 kHookLeftRest{139, 466};
constexpr Vec2 kHookRightRest{329, 473};

}  // namespace

Phase4::Phase4()
    : OperationScene(operation::OperationStyle{.name = "Phase4",
                                               .hitAreaZ = 51,
                                               .moveTime = 1.0f,
                                               .layerMovedDown = true,
                                               .popupShow = operation::PopupShow::ByScale,
                                               .painting = true,
                                               .restoreCheckPoints = false,
                                               .hintLayers = 50}) {}

void Phase4::createLayout() {
  Size win = Director::getInstance()->getWinSize();
  createBackground("Phase4_bg.png")->setPosition(sceneCentre());
  keep(imgChair, "imgChair", createSprite(this, "Phase4_chair.png", {374, 474}, 1));
  createLevelButton({70, win.height - 70 + 2 * layoutOffsetY});
  keep(imgCharacter, "imgCharacter", createSprite(this, "Phase4_Character.png", {411, 739}, 1));
  // The blink picture lies over the character at the same place. The first blink comes after 1.5
  // s; later ones follow a gap of 3.0 + 1.5 = 4.5 s.
  auto blink = createSprite(this, "Phase4_Character1.png", {411, 739}, 10);
  // The loop starts with a delay, so without this the blink picture would show for the first 1.5
  // s.
  blink->setVisible(false);
  blink->runAction(RepeatForever::create(Sequence::create(DelayTime::create(1.5f), Show::create(),
                                                          DelayTime::create(0.2f), Hide::create(),
                                                          DelayTime::create(3.0f))));
  keep(imgCharacterBlink, "imgCharacterBlink", blink);
  keep(imgLeg, "imgLeg", createSprite(this, "Phase4_leg.png", {247, 429}, 1));
  keep(imgLegCloth, "imgLegCloth", createSprite(this, "Phase4_leg-cloth.png", {398, 271}, 4));
  createPanel("Ph1_Panel.png", {win.width / 2, 150}, 30,
              std::vector<Vec2>(kToolCount, Vec2(384, 241)),
              numberedIcons("Ph4_Tool_%d.png", kToolCount, 1));
  createWoundPictures();
}

// createTools reads the places of the hooks and stitches for its rings, so a picture moved here
// takes its ring along. Visibility is also progress: the hook, stitch and bandage rules take a
// hidden picture as one still to be placed.
void Phase4::createWoundPictures() {
  keep(imgTool1Injury, "imgTool1Injury",
       createSprite(this, "Ph4_Tool_1_injury.png", {229, 506}, 2));
  // The line and the cut share one place, so the cut lies exactly where the copied line is painted
  // away.
  keep(imgTool3Line, "imgTool3Line", createSprite(this, "Ph4_Tool_3_line.png", {234, 449}, 2));
  hide(imgTool3Line);
  keep(imgTool3Injury, "imgTool3Injury",
       createSprite(this, "Ph4_Tool_3_injury.png", {234, 449}, 2));
  hide(imgTool3Injury);
  auto left = createSprite(this, "Ph4_ToolUse_4.png", kHookLeftRest, 4);
  left->setRotation(5);
  left->setVisible(false);
  keep(imgTool4Left, "imgTool4Left", left);
  auto right = createSprite(this, "Ph4_ToolUse_4.png", kHookRightRest, 4);
  // One hook picture serves both sides, so the right one is mirrored.
  right->setFlippedX(true);
  right->setRotation(-10);
  right->setVisible(false);
  keep(imgTool4Right, "imgTool4Right", right);
  // The stitches run up the leg, from y 382 to 503. The index is also the ring's layer: stitchRule
  // hides ring i when it shows stitch i.
  const Vec2 stitchAt[kStitches] = {{239, 382}, {236, 398}, {235, 415}, {235, 431},
                                    {232, 450}, {234, 468}, {233, 488}, {231, 503}};
  for (int i = 0; i < kStitches; ++i) {
    keep(imgTanka[i], nameAt("imgTanka", i),
         createSprite(this, "Ph4_Tool_7_tanka.png", stitchAt[i], 3));
    hide(imgTanka[i]);
  }
  // The array order is the order of application, because bandageRule shows the first layer that is
  // still hidden.
  const char* layers[kBandageLayers] = {"Ph4_Tool_8_Pata4.png", "Ph4_Tool_8_Pata3.png",
                                        "Ph4_Tool_8_Pata2.png", "Ph4_Tool_8_Pata1.png"};
  for (int i = 0; i < kBandageLayers; ++i) {
    keep(imgPata[i], nameAt("imgPata", i), createSprite(this, layers[i], {248, 460}, 3));
    hide(imgPata[i]);
  }
}

void Phase4::createCheckPoints() {
  // These points follow the cut downwards, from y 523 to 369, and the scalpel's row takes its
  // gesture from them.
  setCheckPoints({{229, 523},
                  {229, 501},
                  {230, 476},
                  {235, 449},
                  {236, 426},
                  {237, 406},
                  {240, 390},
                  {241, 369}});
}

// --- the bone popup: shown and hidden by scale, its pictures keeping their state between

void Phase4::createPopup() {
  Size win = Director::getInstance()->getWinSize();
  keepInPopup(imgPopupBg, "imgPopupBg", "Complete_PopupBg.png", {win.width / 2, win.height / 2})
      ->setPosition(sceneCentre());
  keepInPopup(imgBonePopup, "imgBonePopup", "Ph4_BonePopup.png", {405, 652});
  // glueRule tests its own fixed point, (412, 619), not this picture's place. If the crack moves,
  // that point and the ring and gesture in the glue's tool row must move too.
  keepInPopup(imgBoneInjury, "imgBoneInjury", "Ph4_BoneInjury.png", {412, 625});
  const char* dirt[kBoneDirts] = {"Ph4_BoneDirt_1.png", "Ph4_BoneDirt_2.png", "Ph4_BoneDirt_3.png",
                                  "Ph4_BoneDirt_4.png"};
  // Left specks come first: brushAway rests the brush on the left for k below 2 and on the right
  // otherwise.
  const Vec2 dirtAt[kBoneDirts] = {{318, 674}, {317, 633}, {511, 670}, {514, 638}};
  for (int k = 0; k < kBoneDirts; ++k)
    keepInPopup(imgBoneDirt[k], nameAt("imgBoneDirt", k), dirt[k], dirtAt[k]);
}

void Phase4::closePopup() {
  OperationScene::closePopup();
  // The wait runs on the popup's background, so without that picture the wound would not close.
  // After the last speck, the popup closes at 1.0 s, the wound starts closing at 2.0 s and the
  // hooks are gone at 2.5 s.
  if (Sprite* bg = imgPopupBg.get())
    bg->runAction(
        Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { closeWound(); })));
}

// The cut closes and the hooks go back to rest; it also runs once, unseen, after building,
// which leaves the neat cut that the scalpel later reveals.
void Phase4::closeWound() {
  // These are placeRightHook's frames in reverse, plus the neat cut at the end. Five frames of 0.1
  // s match the hooks' 0.5 s move.
  if (Sprite* cut = imgTool3Injury.get())
    cut->runAction(Animate::create(Animation::createWithFiles(
        {"Ph4_Tool_4_Injury3.png", "Ph4_Tool_4_Injury2.png", "Ph4_Tool_4_Injury1.png",
         "Ph4_Tool_3_injury.png", "Ph4_Tool_5_injury.png"},
        0.1f)));
  // Hide comes last so that the hook is seen travelling back. In the early run the hooks are
  // already hidden at rest, so nothing changes.
  if (Sprite* left = imgTool4Left.get())
    left->runAction(Sequence::create(MoveTo::create(0.5f, kHookLeftRest), Hide::create()));
  if (Sprite* right = imgTool4Right.get())
    right->runAction(Sequence::create(MoveTo::create(0.5f, kHookRightRest), Hide::create()));
}
