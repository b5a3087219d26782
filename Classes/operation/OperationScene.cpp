// The operation frame's build step, screen class, listeners, touch gate and touch handlers.
#include "operation/OperationScene.h"

#include "engine/core/director.h"
#include "engine/log.h"
#include "engine/render/texture_cache.h"
#include "hints/HintAnimation.h"
#include "hints/IdleHint.h"
#include "shell/SceneHelpers.h"
#include "shell/ScreenClass.h"

namespace operation {

using engine::Vec2;

namespace {
constexpr const char* kRegisterKey = "setTouchRegister";
constexpr const char* kEnableKey = "EnableTouch";
}  // namespace

// The name is read from style_, not from the parameter, which has been moved from by then.
OperationScene::OperationScene(OperationStyle style) : style_(std::move(style)) {
  setName(style_.name);
}

OperationScene::~OperationScene() = default;

// The order matters: layoutOffsetY and the hint layers are ready before createLayout() places
// anything, and the popup exists before createTools() makes its rows. Touch and keys follow later,
// by timer.
bool OperationScene::init() {
  if (!Layer::init()) return false;
  layoutOffsetY = ScreenClass::adaptLayer(*this);
  for (int i = 0; i < style_.hintLayers; ++i) {
    auto hint = HintAnimation::create();
    if (!hint) continue;
    addChild(hint, kRingLayerZ);
    hintLayers.push_back(hint);
  }
  createLayout();
  SelectedTool = -1;
  createCheckPoints();
  if (style_.painting) createPaintTexture();
  createPopup();
  // createPopup() builds the sprites and this hides them, so the scene starts with its popup
  // closed.
  closePopup();
  tools_ = createTools();  // last: the rows may name any picture of the scene
  IdleHint::attach(*this, {[this] { return idleQuiet(); }, [this] { return idleGesture(); },
                           [this](bool show) { showIdleTargets(show); }});
  // Moves the whole layer once its children stand, and they move with it; sceneCentre() allows for
  // this shift.
  if (style_.layerMovedDown && ScreenClass::tall()) setPositionY(-layoutOffsetY);
  scheduleOnce([this](float) { setTouchRegister(); }, style_.registerDelay, kRegisterKey);
  return true;
}

// --- listeners and the gate

void OperationScene::setTouchRegister() {
  if (touchListener) return;  // registered once for the life of the scene
  auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  touchListener = engine::EventListenerTouchOneByOne::create();
  // The lambdas call virtual handlers, so an operation's override is reached without registering
  // anything itself.
  touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
    return onTouchBegan(t, e);
  };
  touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
    onTouchCancelled(t, e);
  };
  dispatcher->addEventListenerWithSceneGraphPriority(touchListener, this);
  keyListener = engine::EventListenerKeyboard::create();
  keyListener->onKeyReleased = [this](engine::KeyCode k, engine::Event* e) { onKeyReleased(k, e); };
  dispatcher->addEventListenerWithSceneGraphPriority(keyListener, this);
  // A gate that closed before registration still holds until its own timer opens it.
  if (isScheduled(kEnableKey) || leaving_) touchListener->setEnabled(false);
}

// This gate is the touch listener alone. Unlike the menus' switch it leaves the dispatcher on, so
// the back key still works while touch is held off.
void OperationScene::EnableTouch() {
  if (leaving_) return;  // once the scene is leaving, nothing opens the gate again
  if (touchListener) touchListener->setEnabled(true);
}

// Before registration there is no listener to switch off. HoldTouchOFF still leaves its timer,
// which setTouchRegister() looks for: a hold of 3 s begun at 1 s, with registration at 2 s, opens
// touch at 4 s.
void OperationScene::DisableTouch() {
  if (touchListener) touchListener->setEnabled(false);
}

void OperationScene::EnableKeyBack() {
  if (keyListener) keyListener->setEnabled(true);
}

void OperationScene::DisableKeyBack() {
  if (keyListener) keyListener->setEnabled(false);
}

void OperationScene::HoldTouchOFF(float seconds) {
  DisableTouch();
  scheduleOnce([this](float) { EnableTouch(); }, seconds, kEnableKey);  // replaces a pending one
}

// --- popups: the same sprites shown and hidden, keeping their state in between

void OperationScene::openPopup() {
  showPopup(true);
}

void OperationScene::closePopup() {
  showPopup(false);
}

// ByScale writes 1 or 0 over whatever scale a sprite had, so popup sprites shown that way must be
// drawn for scale 1. Sprites that are gone are skipped.
void OperationScene::showPopup(bool open) {
  for (auto& h : popupSprites) {
    engine::Node* n = h.get();
    if (!n) continue;
    if (style_.popupShow == PopupShow::ByVisibility)
      n->setVisible(open);
    else
      n->setScale(open ? 1.0f : 0.0f);
  }
}

// --- the touch handlers

void OperationScene::updateTouchPos(const engine::Touch& t) {
  // Both points are in the layer's space, the space of its children's positions, so hit tests hold
  // when the layer has been moved down.
  touchPos = convertToNodeSpace(t.getLocation());
  touchPrevious = convertToNodeSpace(t.getPreviousLocation());
}

bool OperationScene::isOurTouch(const engine::Touch& t) const {
  return t.id == touchId_;
}

bool OperationScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
  if (!touch) return false;
  // A touch that never ended (its end fell into a closed gate, or a second finger came):
  // what it carried goes back before the new touch counts.
  if (touchId_ != -1) dropWhatIsCarried();
  // The newest finger takes over: moves and ends of an earlier one no longer match touchId_ and
  // are ignored.
  touchId_ = touch->id;
  updateTouchPos(*touch);
  // None of these steps stops the next: a press on the level button still passes through the hooks
  // and the pick. All of them read touchPos, updated just above.
  testLevelButton();
  beforePick();
  pickCurrentTool();
  afterPick();
  // The answer decides whether this touch's moves and end come to this listener.
  return claimsTouch();
}

void OperationScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
  if (!touch || !isOurTouch(*touch)) return;
  updateTouchPos(*touch);
  // The hook sees the new touchPos while the tool still stands where the last move left it.
  beforeToolMove();
  dragTool();
}

void OperationScene::onTouchEnded(engine::Touch* touch, engine::Event*) {
  if (!touch) return;
  if (isOurTouch(*touch)) {
    // Cleared before the release, so the next touch does not count this one as unfinished and drop
    // its tool again.
    touchId_ = -1;
    updateTouchPos(*touch);
    beforeToolRelease();
    releaseTool();
  }
  engine::debugLog("Vec2(%3.0f,%3.0f)", touchPos.x, touchPos.y);
}

// A cancelled touch is released like an ended one, so a tool does not stay in the hand.
void OperationScene::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
  onTouchEnded(touch, event);
}

// --- building verbs

engine::Sprite* OperationScene::createBackground(const std::string& file) {
  engine::Size win = engine::Director::getInstance()->getWinSize();
  auto bg = createSprite(this, file, {win.width / 2, win.height / 2}, 1);
  ScreenClass::stretchBackdrop(*bg);
  return keep(imgBackground, "imgBackground", bg);
}

engine::Sprite* OperationScene::createLevelButton(Vec2 at) {
  return keep(imgLevelButton, "imgLevelButton", createSprite(this, "Level.png", at, 20));
}

// The icons are children of the tray, so homes are in the tray's space, and a tool's index is its
// place in both lists; the shorter list sets how many icons are made.
engine::Sprite* OperationScene::createPanel(const std::string& file, Vec2 at, int z,
                                            std::vector<Vec2> homes,
                                            const std::vector<std::string>& iconFiles) {
  auto tray = createSprite(this, file, at, z);
  keep(imgPanel, "imgPanel", tray);
  toolHomes = std::move(homes);
  imgPanelTool.clear();
  for (size_t i = 0; i < toolHomes.size() && i < iconFiles.size(); ++i) {
    // Only the first tool starts at its home. With homes {100, 50} and {200, 50}, icon 0 stands at
    // {100, 50} and icon 1 waits at {800, 50}; toolHomes keeps the unshifted places.
    Vec2 place = toolHomes[i] + Vec2(i == 0 ? 0 : kParkOffset, 0);
    imgPanelTool.push_back(createSprite(tray.get(), iconFiles[i], place, 1));
  }
  return tray.get();
}

// `first` is the number of the first name: count 2 and first 3 give the names numbered 3 and 4.
std::vector<std::string> OperationScene::numberedIcons(const char* pattern, int count, int first) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(getFormatedString(pattern, first + i));
  return names;
}

std::string OperationScene::nameAt(const std::string& list, size_t i) {
  return list + "[" + std::to_string(i) + "]";
}

engine::Sprite* OperationScene::keepInPopup(engine::Handle<engine::Sprite>& member,
                                            std::string name, const std::string& file, Vec2 at) {
  auto s = createPopupPicture(this, file, at, 15);
  popupSprites.push_back(s);
  return keep(member, std::move(name), s);
}

// Notes the file for askForPopup() but does not add the sprite to popupSprites; keepInPopup() does
// that. A picture made by this call alone is not switched by showPopup() itself.
std::shared_ptr<engine::Sprite> OperationScene::createPopupPicture(engine::Node* parent,
                                                                   const std::string& file, Vec2 at,
                                                                   int z) {
  popupPictures.push_back(file);
  return createSpriteWhenAsked(parent, file, at, z);
}

void OperationScene::askForPopup() {
  engine::TextureCache::getInstance()->prefetch(popupPictures);
}

// Null for an index out of range or a layer that is gone, so callers test the result.
HintAnimation* OperationScene::hintLayer(int i) const {
  if (i < 0 || i >= static_cast<int>(hintLayers.size())) return nullptr;
  return hintLayers[i].get();
}

void OperationScene::hideRing(int layer) {
  if (HintAnimation* h = hintLayer(layer)) h->HideRoundHint();
}

// Both ends are included: 0 and 2 hide rings 0, 1 and 2. Indexes without a layer are passed over.
void OperationScene::hideRings(int first, int last) {
  for (int k = first; k <= last; ++k) hideRing(k);
}

// For a moved-down layer the shift is one and a half times the offset: a window 1000 high with an
// offset of 100 gives y = 500 + 150 = 650. Other layers get the plain middle, 500.
Vec2 OperationScene::sceneCentre() const {
  engine::Size win = engine::Director::getInstance()->getWinSize();
  const float movedDown = style_.layerMovedDown ? layoutOffsetY : 0;
  return {win.width / 2, win.height / 2 + 1.5f * movedDown};
}

// Null also when the slot is valid but holds no marker now, which showIdleTargets() uses to avoid
// putting up a second one.
engine::Sprite* OperationScene::marker(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(imgIndication.size())) return nullptr;
  return imgIndication[slot].get();
}

engine::Sprite* OperationScene::icon(int i) const {
  if (i < 0 || i >= static_cast<int>(imgPanelTool.size())) return nullptr;
  return imgPanelTool[i].get();
}

// An index out of range gives a default point, which cannot be told from a real home; check
// icon(i) first, as iconPoint() does.
Vec2 OperationScene::home(int i) const {
  if (i < 0 || i >= static_cast<int>(toolHomes.size())) return {};
  return toolHomes[i];
}

}  // namespace operation
