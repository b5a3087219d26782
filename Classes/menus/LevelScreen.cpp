// LevelScreen: arrow rules as two rows of one table, the card flip, and the start of an
// operation with its full-screen ad request placed per level.
#include "menus/LevelScreen.h"

#include <array>

#include "actions/ImageChange.h"
#include "actions/TransitionRoundFade.h"
#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/transition.h"
#include "engine/log.h"
#include "hints/HintAnimation.h"
#include "host/demoClass.h"
#include "menus/CardWait.h"
#include "menus/MenuScenes.h"
#include "shell/Globals.h"
#include "shell/Levels.h"
#include "shell/SceneHelpers.h"
#include "shell/ScreenClass.h"

using namespace engine;

namespace {

// Pages through level cards and starts the chosen operation. The card's tag holds the level shown:
// the arrows change it, and onCard and startOperation read it back. A touch is tried on the home
// button, then the arrows, then the card. Starting runs from onCard, which waits until the level's
// pack is ready, through a half-second delay to startOperation, which builds the scene and
// replaces this one. Touch is switched off before each delayed scene change.
constexpr float kFlipHold = 1.2f;

void setActive(Sprite* arrow, bool active) {
  if (arrow) arrow->setOpacity(active ? LevelScreen::kArrowActive : LevelScreen::kArrowDimmed);
}

// The opacity is the arrow's only state: 255 takes taps and 150 refuses them, so fading an arrow
// for looks would also disable it. The arrow must not be null.
bool isActive(const Sprite* arrow) {
  return arrow->getOpacity() == LevelScreen::kArrowActive;
}

}  // namespace

std::shared_ptr<Scene> levelScreenScene() {
  return LevelScreen::createScene();
}

// One arrow: the way it pages, the level at which it dims, and the arrow on the other side.
struct LevelScreen::Arrow {
  // Pointers to members rather than to sprites, so one constant table serves whichever screen
  // instance is running.
  engine::Handle<Sprite> LevelScreen::*self;
  engine::Handle<Sprite> LevelScreen::*other;
  int step;
  int lastLevel;
};

bool LevelScreen::init() {
  initMenuLayer("LevelScreen");
  inlevel = false;
  Size win = Director::getInstance()->getWinSize();
  Vec2 centre{win.width / 2, win.height / 2};
  auto bg = createSprite(this, "LS_bg.png", centre, 1);
  bg->setScaleY(ScreenClass::kBackdropStretch);
  imgBackground = bg;
  imgHomeButton = createSprite(this, "Home.png", {70, win.height - 70 + layoutOffsetY}, 1);
  auto card = createSprite(this, cardPicture(WhichLevel), centre, 1);
  // The tag must match the picture, since paging and starting both go by the tag.
  card->setTag(WhichLevel);
  imgLevelCard = card;
  auto next = createSprite(this, "LS_next.png", {win.width - 70, win.height / 2}, 1);
  auto back = createSprite(this, "LS_back.png", {70, win.height / 2}, 1);
  imgNextButton = next;
  imgBackButton = back;
  if (WhichLevel == kFirstLevel) {
    setActive(back.get(), false);
  } else if (WhichLevel == kLastLevel) {
    setActive(next.get(), false);
  } else {
    setActive(back.get(), true);
    setActive(next.get(), true);
  }
  return true;
}

void LevelScreen::onTouchBegan() {
  Sprite* home = imgHomeButton.get();
  if (home && home->getBoundingBox().containsPoint(touchPos)) onHomeButton();
  static constexpr std::array<Arrow, 2> kArrows = {{
      {&LevelScreen::imgBackButton, &LevelScreen::imgNextButton, -1, kFirstLevel},
      {&LevelScreen::imgNextButton, &LevelScreen::imgBackButton, +1, kLastLevel},
  }};
  for (const auto& arrow : kArrows)
    if (tryArrow(arrow)) return;
  Sprite* card = imgLevelCard.get();
  if (card && card->getBoundingBox().containsPoint(touchPos)) onCard();
}

bool LevelScreen::tryArrow(const Arrow& arrow) {
  Sprite* self = (this->*arrow.self).get();
  Sprite* card = imgLevelCard.get();
  // A dimmed arrow returns false, so the touch goes on to the other arrow and the card. This is
  // also what keeps the level within its range.
  if (!self || !card || !self->getBoundingBox().containsPoint(touchPos) || !isActive(self))
    return false;
  // The hold of 1.2 seconds outlasts the flip's two half-second scalings, so a second tap cannot
  // start another flip over a running one.
  HoldTouchOFF(kFlipHold);
  TapEffect(self);
  TapSound();
  int level = card->getTag() + arrow.step;
  card->setTag(level);
  setActive((this->*arrow.other).get(), true);
  // From level 2 the back arrow gives 2 - 1 = 1: the next arrow is lit, and the back arrow dims
  // because 1 is its last level.
  setActive(self, level != arrow.lastLevel);
  flipCard(level);
  return true;
}

// Edge-on at the middle of the flip, when the picture changes.
void LevelScreen::flipCard(int level) {
  if (Sprite* card = imgLevelCard.get())
    card->runAction(Sequence::create(ScaleTo::create(0.5f, 0, 1),
                                     ImageChange::create(cardPicture(level), 0.1f),
                                     ScaleTo::create(0.5f, 1, 1)));
}

void LevelScreen::onHomeButton() {
  Sprite* home = imgHomeButton.get();
  // The scene changes half a second later, so touch goes off now to keep a second tap from queuing
  // another change.
  DisableTouch();
  TransitionRoundFade::prefetchPicture();
  TapSound();
  TapEffect(home);
  home->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([] {
                                     Director::getInstance()->replaceScene(
                                         TransitionRoundFade::create(1.0f, mainScreenScene()));
                                   })));
}

void LevelScreen::onCard() {
  Sprite* card = imgLevelCard.get();
  int level = card->getTag();
  // Checked before CardWait, so no pack is requested for a level that has no operation.
  if (!operationScene(level)) {
    log("LevelScreen: the operation of level %d is not built yet", level);
    return;
  }
  auto self = handle<LevelScreen>();
  // When the pack arrives, the callback runs onCard again from the top, and this time the check
  // passes. The handle is tested first because the screen may be gone by then.
  if (!CardWait::ready(*card, level, [self] {
        if (LevelScreen* screen = self.get()) screen->onCard();
      }))
    return;
  // Touch stays on while the pack is being fetched, so the player can still page, go home or tap
  // again to retry.
  DisableTouch();
  AddParticle(this, "ToolCompleteParticle.plist", card->getPosition(), false, true, 15);
  // Remembered globally, so a level screen created later opens on this card.
  WhichLevel = level;
  PlayEffect("PARTICLE 1.mp3");
  card->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([self] {
                                     if (LevelScreen* screen = self.get()) screen->startOperation();
                                   })));
}

void LevelScreen::startOperation() {
  int level = imgLevelCard ? imgLevelCard->getTag() : WhichLevel;
  SceneFactory factory = operationScene(level);
  auto scene = factory ? factory() : nullptr;
  if (!scene) {
    log("LevelScreen: the operation of level %d could not be built", level);
    // Undoes the DisableTouch in onCard; without it the screen would stay on show but deaf to
    // taps.
    EnableTouch();
    return;
  }
  inlevel = true;
  AdRequest ad = adRequest(level);
  // The ad is requested on one side of the scene change or the other, as the level's setting says;
  // other values request none here.
  if (ad == AdRequest::Before) demoClass::ShowFullScreenAd();
  Director::getInstance()->replaceScene(TransitionFade::create(1.0f, scene));
  if (ad == AdRequest::After) demoClass::ShowFullScreenAd();
}

// A child who does not know where to start is shown the card.
std::vector<HintStroke> LevelScreen::idleGesture() const {
  return pressOn(imgLevelCard.get());
}

void LevelScreen::onBackKey() {
  // Stops this node's scheduled callbacks first, so none of them fires during the one-second fade.
  unscheduleAllCallbacks();
  DisableTouch();
  Director::getInstance()->replaceScene(TransitionFade::create(1.0f, mainScreenScene()));
}
