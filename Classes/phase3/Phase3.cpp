// Phase3's scene: its factories, the patient on the pillow, the panel of twelve tools, the
// pictures the steps show (tool effects, stomach, germs, plate, dirt, dust) and the insect popup.
#include "phase3/Phase3.h"

#include "actions/ImageChange.h"
#include "engine/actions/actions.h"
#include "engine/actions/animate.h"
#include "engine/core/director.h"
#include "shell/Globals.h"
#include "shell/SceneHelpers.h"
#include "shell/ScreenClass.h"

using namespace engine;

namespace {

// An empty handle is skipped, so layout code can hide a picture without first checking that it was
// made.
template <class T>
void hide(const Handle<T>& h) {
  if (T* n = h.get()) n->setVisible(false);
}

}  // namespace

Phase3::Phase3()
    : OperationScene(operation::OperationStyle{.name = "Phase3",
                                               .registerDelay = 1.0f,
                                               .hitAreaZ = 51,
                                               .moveTime = 1.0f,
                                               .layerMovedDown = true,
                                               .popupShow = operation::PopupShow::ByScale,
                                               .hintLayers = 50}) {}

// The order matters: createToolPictures hangs the bottle and spoon on the twelfth icon, so the
// panel must exist first. createTools reads the positions of the duck, gunk and spots through
// their handles, so it may only run after createStomach.
void Phase3::createLayout() {
  createDressing();
  // One home per tool: eleven share a place and the twelfth, the tray, gets its own, making
  // kToolCount entries in all.
  std::vector<Vec2> homes(kToolCount - 1, Vec2(384, 241));
  homes.emplace_back(412, 223);
  Size win = Director::getInstance()->getWinSize();
  createPanel("Ph1_Panel.png", {win.width / 2, 150}, 30, std::move(homes),
              numberedIcons("Ph3_Tool_%d.png", kToolCount, 1));
  createToolPictures();
  createStomach();
  // -1 means that no germ is in the hand; any other value indexes both germ arrays and makes
  // mayPick refuse a tool.
  selectedGerm = -1;
}

void Phase3::createDressing() {
  Size win = Director::getInstance()->getWinSize();
  auto flash = createSprite(this, "WhiteTransition.png", sceneCentre(), 1);
  // A global order of 100 draws the flash over nodes left at the default 0, whatever their local
  // order. It waits at opacity 0 until whiteFlash jumps it to 255 and fades it out.
  flash->setGlobalZOrder(100);
  flash->setOpacity(0);
  ScreenClass::stretchBackdrop(*flash);
  keep(imgWhiteFlash, "imgWhiteFlash", flash);
  createBackground("Ph1_bg.png")->setPosition(sceneCentre());
  // Above the insect popup and the final picture, so that the way out is always there.
  createLevelButton({70, win.height - 70 + 2 * layoutOffsetY})->setLocalZOrder(2000);
  keep(imgPillow, "imgPillow", createSprite(this, "Ph1_Pillow.png", {388, 875}, 1));
  keep(imgBody, "imgBody", createSprite(this, "Ph1_body.png", {297, 512}, 1));
  auto eyes = createSprite(this, "Ph1_body1.png", {297, 512}, 10);
  blink(*eyes);
  keep(imgBodyBlink, "imgBodyBlink", eyes);
}

void Phase3::createToolPictures() {
  // The bottle and spoon are children of the tray's icon and move with it, so their positions are
  // in the icon's space. That is why takeBottle converts the touch with inSpaceOf before testing
  // it.
  if (Sprite* tray = icon(kToolCount - 1)) {
    keep(imgBottle, "imgBottle", createSprite(tray, "Ph3_Tool_12Bootle.png", {265, 179}, 1));
    auto spoon = createSprite(tray, "Ph3_ToolUse_12.png", {177, 66}, 1);
    keep(imgTool12Use, "imgTool12Use", spoon);
    // Same picture, place and scale as the fill dressSpoon puts on the spoon in the hand, so the
    // two match. It starts transparent, and dragBottle fades it in while pouring.
    auto fill = createSprite(spoon.get(), "Ph3_ToolUse_121.png", {37, 54}, 1);
    fill->setScale(0.8f);
    fill->setOpacity(0);
    keep(imgTool12Fill, "imgTool12Fill", fill);
  }
  keep(imgTool1Effect, "imgTool1Effect", createSprite(this, "Ph3_Tool_1_1.png", {128, 511}, 5));
  hide(imgTool1Effect);
  auto note = createSprite(imgTool1Effect.get(), "Ph3_Tool_1_2.png", {37, 67}, 1);
  // The pulse repeats for good on the note itself; listenEffect only has to show and hide the
  // parent.
  note->runAction(RepeatForever::create(
      Sequence::create(ScaleTo::create(0.5f, 1.0f), ScaleTo::create(0.5f, 0.8f))));
  keep(imgThermometer, "imgThermometer", createSprite(this, "Thermometer_1.png", {645, 477}, 5));
  hide(imgThermometer);
  auto scan = createSprite(this, "Ph3_Tool_31.png", {230, 414}, 301);
  scan->setVisible(false);
  scan->runAction(RepeatForever::create(
      Sequence::create(ImageChange::create("Ph3_Tool_31.png", 0.1f), DelayTime::create(0.2f),
                       ImageChange::create("Ph3_Tool_32.png", 0.1f))));
  keep(imgTool3Effect, "imgTool3Effect", scan);
}

// Everything here starts out of sight. showStomach reveals the stomach, its germs and the plate
// after the camera step; showerRule later reveals the duck, gunk and spots.
void Phase3::createStomach() {
  keep(imgStomach, "imgStomach", createSprite(this, "Ph3_Stomuch.png", {393, 458}, 6));
  hide(imgStomach);
  const char* germFile[kGerms] = {"Stomuch_Jerm_1.png", "Stomuch_Jerm_1.png", "Stomuch_Jerm_1.png",
                                  "Stomuch_Jerm_2.png", "Stomuch_Jerm_2.png", "Stomuch_Jerm_2.png"};
  const Vec2 onStomach[kGerms] = {{339, 520}, {419, 421}, {483, 455},
                                  {365, 473}, {338, 402}, {402, 375}};
  const Vec2 onPlate[kGerms] = {{58, 239}, {93, 133}, {109, 170}, {78, 194}, {62, 106}, {100, 82}};
  // The germs share order 6 with the stomach, so they must be added after it to be drawn on top.
  for (int i = 0; i < kGerms; ++i) {
    keep(imgStomachGerms[i], nameAt("imgStomachGerms", i),
         createSprite(this, germFile[i], onStomach[i], 6));
    hide(imgStomachGerms[i]);
  }
  keep(imgGermPlate, "imgGermPlate", createSprite(this, "Stomuch_Jerm_Plate.png", {683, 546}, 6));
  hide(imgGermPlate);
  // Index i is the same germ in both arrays: dragGerm shows imgPlateGerms[selectedGerm] when the
  // carried one arrives. These are children of the plate, so onPlate is in the plate's space.
  for (int i = 0; i < kGerms; ++i) {
    auto germ = createSprite(imgGermPlate.get(), germFile[i], onPlate[i], 6);
    Size size = germ->getContentSize();
    auto mark = createSprite(germ.get(), "Indication.png", {size.width / 2, size.height / 2}, 20);
    mark->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.2f, 0.5f), ScaleTo::create(0.2f, 0.6f))));
    // Hidden separately from the plate, which appears while still empty. burstPlateGerm also takes
    // an invisible germ as not yet delivered.
    germ->setVisible(false);
    keep(imgPlateGerms[i], nameAt("imgPlateGerms", i), germ);
  }
  keep(imgTool6Target, "imgTool6Target", createSprite(this, "Ph3_ToolUse_63.png", {380, 527}, 7));
  hide(imgTool6Target);
  const char* dirtFile[kYellowDirts] = {"YellowDirtBall1.png", "YellowDirtBall2.png",
                                        "YellowDirtBall2.png", "YellowDirtBall2.png"};
  const Vec2 dirtAt[kYellowDirts] = {{414, 504}, {461, 429}, {341, 420}, {336, 486}};
  for (int k = 0; k < kYellowDirts; ++k) {
    keep(imgYellowDirt[k], nameAt("imgYellowDirt", k),
         createSprite(this, dirtFile[k], dirtAt[k], 7));
    hide(imgYellowDirt[k]);
  }
  const Vec2 spotAt[kRedSpots] = {{469, 481}, {448, 377}, {339, 383}};
  for (int k = 0; k < kRedSpots; ++k) {
    keep(imgRedDirt[k], nameAt("imgRedDirt", k), createSprite(this, "RedDirt.png", spotAt[k], 7));
    hide(imgRedDirt[k]);
  }
  auto dust = createSprite(this, "Tool9_Dust.png", {406, 452}, 7);
  // Transparent but not hidden, because dustRule uses the opacity as its counter: at +5 a move, 51
  // moves take it from 0 to 255, past the limit of 250.
  dust->setOpacity(0);
  keep(imgDust, "imgDust", dust);
}

// The sprite is the picture of shut eyes, so showing it closes them. The first blink comes after
// 1.5 s; later ones follow 3.0 + 1.5 = 4.5 s of open eyes.
void Phase3::blink(Sprite& eyes) {
  eyes.setVisible(false);
  eyes.runAction(RepeatForever::create(Sequence::create(DelayTime::create(1.5f), Show::create(),
                                                        DelayTime::create(0.2f), Hide::create(),
                                                        DelayTime::create(3.0f))));
}

// The position is in the parent's space, so callers pass the parent of the germ or insect along
// with its own position. The burst is a separate sprite that removes itself after 0.5 s, as its
// victim is shrunk or fading by then.
void Phase3::pop(Node& parent, Vec2 at) {
  auto burst = createSprite(&parent, "Stomuch_Jerm_Blast.png", at, 2);
  burst->runAction(Sequence::create(FadeOut::create(0.5f), RemoveSelf::create()));
}

// --- the insect popup: shown and hidden by its scale; the insects walk even while it is closed

void Phase3::createInsectPopup() {
  auto popup = createSprite(this, "InsectPopup.png", sceneCentre(), 80);
  keep(imgInsectPopup, "imgInsectPopup", popup);
  popupSprites.push_back(popup);
  const Vec2 at[kInsects] = {{75, 1061}, {581, 1039}, {469, 743}, {87, 571}, {634, 368}, {184, 847},
                             {653, 868}, {312, 660},  {684, 551}, {86, 317}, {387, 331}};
  for (int i = 0; i < kInsects; ++i) {
    // The picture depends on the place in the list: the first five positions get one kind, the
    // other six the second.
    const bool beetle = i < 5;
    const char* first = beetle ? "InsectPopup_Insect1.png" : "InsectPopup_Insect2.png";
    const char* second = beetle ? "InsectPopup_Insect11.png" : "InsectPopup_Insect21.png";
    auto bug = createSprite(popup.get(), first, at[i], 1);
    // Two frames of 0.5 s make a 1 s walk, followed by a pause of i * 0.2 s. Insect 0 never pauses
    // and insect 10 waits 2 s, which keeps them out of step.
    auto walk = Animate::create(Animation::createWithFiles({first, second}, 0.5f));
    bug->runAction(RepeatForever::create(
        Sequence::create(walk, DelayTime::create(static_cast<float>(i) * 0.2f))));
    keep(imgInsects[i], nameAt("imgInsects", i), bug);
  }
}

// The flag redirects touches: while it is set, beforePick only squashes insects, mayPick refuses
// tools and claimsTouch returns false.
void Phase3::openInsectPopup() {
  insectPopupOpen = true;
  // The class name is needed: openPopup is overridden to call this method, so an unqualified call
  // would recurse without end.
  OperationScene::openPopup();
}

// The unused float lets the scheduler's time step be passed in; squashInsects schedules this 1 s
// after the last insect is hit.
void Phase3::closeInsectPopup(float) {
  insectPopupOpen = false;
  OperationScene::closePopup();
}
