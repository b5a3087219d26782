// MainScreen: its layout and idle animations, the buttons in hit-test order, and the exit
// dialog, whose open flag only the back key changes.
#include "menus/MainScreen.h"

#include <array>

#include "actions/ImageChange.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/core/transition.h"
#include "engine/random.h"
#include "gate/ParentalGate.h"
#include "hints/HintAnimation.h"
#include "host/HostLayer.h"
#include "host/NativeAlert.h"
#include "host/demoClass.h"
#include "menus/MenuScenes.h"
#include "shell/GameSettings.h"
#include "shell/Globals.h"
#include "shell/SceneHelpers.h"
#include "shell/ScreenClass.h"

using namespace engine;

namespace {

constexpr const char* kSoundOn = "MS_SoundON.png";
constexpr const char* kSoundOff = "MS_SoundOFF.png";

float random01() {
  return static_cast<float>(random32() / 4294967296.0);
}

// Waits, hops twice in place, waits; each button draws its own pair of waits once.
void hop(Sprite* button) {
  float r1 = random01();
  float r2 = random01();
  button->runAction(RepeatForever::create(Sequence::create(
      DelayTime::create(1 + r1), JumpBy::create(0.5f, {0, 0}, 10, 2), DelayTime::create(r2))));
}

void blink(Sprite* character) {
  character->runAction(RepeatForever::create(Sequence::create(
      DelayTime::create(1.5f), ImageChange::create("MS_Char2.png", 0.1f), DelayTime::create(0.2f),
      ImageChange::create("MS_Char1.png", 0.1f), DelayTime::create(3.0f))));
}

void wobble(Sprite* title) {
  title->runAction(RepeatForever::create(
      Sequence::create(ScaleTo::create(0.2f, 0.9f, 1.0f), ScaleTo::create(0.2f, 1.0f, 0.9f),
                       ScaleTo::create(0.2f, 1.0f), DelayTime::create(3.0f))));
}

}  // namespace

std::shared_ptr<Scene> mainScreenScene() {
  return MainScreen::createScene();
}

// The splash leaves for the main screen without a transition: it asks for these ahead. A name
// left out here only costs the frame that opens the main screen its time.
std::vector<std::string> mainScreenPictures() {
  return {"MS_bg.png",
          "MS_Char1.png",
          "MS_Char2.png",
          "MS_title.png",
          "MS_play.png",
          kSoundOn,
          "MS_RateUs.png",
          "MS_MoreApp.png",
          "HandIndication.png",
          "RoundIndication.png",
          "Common_ArrowIndication.png"};
}

bool MainScreen::init() {
  initMenuLayer("MainScreen");
  AudioEngine::getInstance()->playBackgroundMusic(kMusic, true);

  Size win = Director::getInstance()->getWinSize();
  auto bg = createSprite(this, "MS_bg.png", {win.width / 2, win.height / 2}, 1);
  bg->setScaleY(ScreenClass::kBackdropStretch);
  imgBackground = bg;
  auto character = createSprite(this, "MS_Char1.png", {377, 167 + layoutOffsetY}, 1);
  blink(character.get());
  imgCharacter = character;
  auto title = createSprite(this, "MS_title.png", {542, 997 + layoutOffsetY}, 1);
  title->setAnchorPoint({0.5f, 1.0f});
  wobble(title.get());
  imgTitle = title;

  struct ButtonRow {
    engine::Handle<Sprite>* member;
    const char* file;
    Vec2 position;
  };
  const std::array<ButtonRow, 4> buttons = {{
      {&imgPlayButton, "MS_play.png", {133, 570}},
      {&imgSoundButton, kSoundOn, {710, 720}},
      {&imgRateButton, "MS_RateUs.png", {710, 570}},
      {&imgMoreButton, "MS_MoreApp.png", {710, 420}},
  }};
  for (const auto& row : buttons) {
    auto button = createSprite(this, row.file, row.position, 2);
    hop(button.get());
    *row.member = button;
  }
  // A kiosk leads nowhere outside the game: the store buttons are not shown.
  if (gameSettings().kiosk)
    for (Sprite* store : {imgRateButton.get(), imgMoreButton.get()}) store->setVisible(false);
  showSoundState();
  return true;
}

void MainScreen::showSoundState() {
  if (Sprite* button = imgSoundButton.get())
    button->setTexture(isPlayBackground ? kSoundOn : kSoundOff);
  AudioEngine::getInstance()->setBackgroundMusicVolume(isPlayBackground ? 1.0f : 0.0f);
}

void MainScreen::onTouchBegan() {
  using Handler = void (MainScreen::*)();
  const std::array<std::pair<Sprite*, Handler>, 4> buttons = {{
      {imgSoundButton.get(), &MainScreen::onSoundButton},
      {imgMoreButton.get(), &MainScreen::onMoreButton},
      {imgRateButton.get(), &MainScreen::onRateButton},
      {imgPlayButton.get(), &MainScreen::onPlayButton},
  }};
  for (const auto& [button, handler] : buttons) {
    if (button && button->isVisible() && button->getBoundingBox().containsPoint(touchPos)) {
      (this->*handler)();
      return;
    }
  }
}

void MainScreen::onSoundButton() {
  TapEffect(imgSoundButton.get());
  TapSound();
  isPlayBackground = !isPlayBackground;
  showSoundState();
}

void MainScreen::onMoreButton() {
  TapSound();
  TapEffect(imgMoreButton.get());
  leaveFor(gameSettings().moreAppsStorePage);
}

void MainScreen::onRateButton() {
  TapSound();
  TapEffect(imgRateButton.get());
  leaveFor(gameSettings().gameStorePage);
}

// The page opens in the browser, after the grown-ups' gate where it stands; a page that cannot
// be opened is told on a card of the gate's.
void MainScreen::leaveFor(const std::string& url) {
  if (gate_) return;
  gate_ = gameSettings().parentalGate ? ParentalGate::open(*this, url)
                                      : ParentalGate::openPage(*this, url);
}

void MainScreen::onPlayButton() {
  Sprite* play = imgPlayButton.get();
  TapSound();
  DisableTouch();
  AddParticle(this, "ToolCompleteParticle.plist", play->getPosition(), false, true, 15);
  PlayEffect("PARTICLE 1.mp3");
  play->runAction(Sequence::create(
      ScaleTo::create(0.2f, 0.9f), ScaleTo::create(0.2f, 1.0f), CallFunc::create([] {
        Director::getInstance()->replaceScene(TransitionFade::create(1.0f, levelScreenScene()));
      })));
}

// A child who does not know where to start is shown the play button.
std::vector<HintStroke> MainScreen::idleGesture() const {
  return pressOn(imgPlayButton.get());
}

void MainScreen::onBackKey() {
  if (ParentalGate* gate = gate_.get(); gate && gate->isOpen()) return gate->shut();
  if (gameSettings().kiosk) return;  // closing the window still ends the game
  if (exitAlertOpen) {
    exitAlertOpen = false;
    demoClass::ShowFullScreenAd();
    return;
  }
  exitAlertOpen = true;
  auto self = handle<MainScreen>();
  NativeAlert::showWithCallback("Tessaran", "Are you sure you want exit?", "NO", "YES", "", 0,
                                [self](int, NativeAlert::ButtonType) {
                                  if (MainScreen* screen = self.get()) screen->KeyBackClick();
                                });
}

void MainScreen::KeyBackClick() {
  if (!is_tap)
    demoClass::ShowFullScreenAd();
  else
    Director::getInstance()->end();
}
