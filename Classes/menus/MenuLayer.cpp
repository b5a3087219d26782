// MenuLayer: layout class, delayed registration and the global input switch of the menus.
#include "menus/MenuLayer.h"

#include "engine/core/director.h"
#include "hints/HintAnimation.h"
#include "hints/IdleHint.h"
#include "host/NativeAlert.h"
#include "shell/ScreenClass.h"

using namespace engine;

namespace {
constexpr const char* kEnableTouchKey = "EnableTouch";
constexpr const char* kRegisterKey = "setTouchRegister";
}  // namespace

// Call this before placing pictures: layoutOffsetY is set here, and a screen adds it to its own
// positions, as MainScreen::init does for its character and title.
void MenuLayer::initMenuLayer(const std::string& name) {
  setName(name);
  layoutOffsetY = ScreenClass::adaptLayer(*this);
  scheduleOnce([this](float) { setTouchRegister(); }, kRegisterDelay, kRegisterKey);
  IdleHint::attach(*this, {[this] { return idleQuiet(); }, [this] { return idleGesture(); }});
}

// Input on and no native dialog waiting for an answer (the exit dialog).
bool MenuLayer::idleQuiet() const {
  // registered_ covers the first 2 s, when the dispatcher may be on but this menu has no listeners
  // yet.
  return registered_ && Director::getInstance()->getEventDispatcher()->isEnabled() &&
         NativeAlert::registeredCount() == 0;
}

bool MenuLayer::gestureReady() const {
  return idleQuiet();
}

std::vector<HintStroke> MenuLayer::nextGesture() const {
  return idleGesture();
}

std::vector<HintStroke> MenuLayer::idleGesture() const {
  return {};
}

// The result is a single stroke with a single point.
std::vector<HintStroke> MenuLayer::pressOn(const Node* button) {
  if (!button) return {};
  return {{{button->getPosition()}}};
}

// Run it once per screen: each call adds another pair of listeners.
void MenuLayer::setTouchRegister() {
  auto touch = EventListenerTouchOneByOne::create();
  touch->onTouchBegan = [this](Touch* t, Event*) {
    // The handlers take no arguments and read the point from touchPos, so it is set first.
    touchPos = convertTouchToNodeSpace(*t);
    onTouchBegan();
    return true;
  };
  touch->onTouchMoved = [](Touch*, Event*) {};
  touch->onTouchEnded = [](Touch*, Event*) {};
  touch->onTouchCancelled = [](Touch*, Event*) {};
  auto keys = EventListenerKeyboard::create();
  keys->onKeyReleased = [this](KeyCode k, Event*) {
    if (k == KeyCode::Back) onBackKey();
  };
  auto* dispatcher = Director::getInstance()->getEventDispatcher();
  dispatcher->addEventListenerWithSceneGraphPriority(touch, this);
  dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
  registered_ = true;
}

// The dispatcher's state outlives this layer, so whoever turns input off must see that it comes on
// again.
void MenuLayer::EnableTouch() {
  Director::getInstance()->getEventDispatcher()->setEnabled(true);
}

void MenuLayer::DisableTouch() {
  Director::getInstance()->getEventDispatcher()->setEnabled(false);
}

void MenuLayer::HoldTouchOFF(float seconds) {
  DisableTouch();
  // The pending timer goes first, so that the wait starts anew: a hold of 2 s followed 1 s later
  // by one of 3 s opens input at 4 s, not at 2.
  unschedule(kEnableTouchKey);
  scheduleOnce([this](float) { EnableTouch(); }, seconds, kEnableTouchKey);
}
