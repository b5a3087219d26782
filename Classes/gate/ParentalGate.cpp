// The grown-ups' gate: a dim veil, a card with the question, the digits entered so far and ten
// number keys. It lies in the scene over the screen (not in its squashed layer), scaled down to
// fit a landscape window, and swallows every touch while it is open. The answer is never
// logged: a log is something a child might find.
#include "gate/ParentalGate.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/events.h"
#include "engine/core/platform.h"
#include "engine/log.h"
#include "engine/random.h"
#include "gate/GateWords.h"
#include "shell/GameApp.h"
#include "shell/Globals.h"
#include "shell/SceneHelpers.h"

using namespace engine;

namespace {

constexpr Color3B kInk{75, 58, 79};
constexpr int kZ = 100;           // over everything of the screen
constexpr float kCardSpan = 900;  // the card with a margin: what must fit the window's height
constexpr float kKeyStep = 140;
constexpr float kTextWidth = 520;   // inside the card's 600 points
constexpr float kTitleWidth = 380;  // the title's band, clear of the close button
constexpr float kNoticeWidth = 460;

// Where the keys lie on the card (its middle is 0, 0): 1 to 9 as on a phone, 0 below 8.
Vec2 keyPlace(int digit) {
  if (digit == 0) return {0, -340};
  int i = digit - 1;
  return {(i % 3 - 1) * kKeyStep, 70 - (i / 3) * kKeyStep};
}

// A label centred on `at`, its lines broken to `width` (0: one line).
std::shared_ptr<Label> text(Node* parent, const std::string& s, Vec2 at, float size,
                            float width = 0) {
  auto label = Label::createWithSystemFont(s, "Arial", size, {width, 0}, TextHAlignment::Center);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(at);
  Vec2 fit = designFitScale();
  label->setScale(fit.x, fit.y);
  label->setTextColor(kInk);
  parent->addChild(label, 1);
  return label;
}

// One line that fits the card: a long number in words is drawn smaller rather than cut.
void fitWidth(Label& label) {
  float w = label.getContentSize().width;
  Vec2 fit = designFitScale();
  float shrink = w > kTextWidth ? kTextWidth / w : 1.0f;
  label.setScale(fit.x * shrink, fit.y * shrink);
}

bool openStorePage(const std::string& url) {
  Platform* p = Platform::current();
  return p && p->openURL(url);
}

}  // namespace

std::string ParentalGate::language() {
  return GameApp::languageCodeFor(LanguageID);
}

std::string ParentalGate::inWords(const std::vector<int>& digits, const std::string& code) {
  const GateWords& words = gateWords(code);
  std::string out;
  for (int d : digits) {
    if (!out.empty()) out += "  ";
    out += words.numbers[static_cast<size_t>(std::clamp(d, 0, 9))];
  }
  return out;
}

std::shared_ptr<ParentalGate> ParentalGate::open(Node& screen, std::string url) {
  Node* scene = screen.getParent() ? screen.getParent() : &screen;
  auto gate = makeNode<ParentalGate>();
  if (!gate->build(std::move(url))) return nullptr;
  scene->addChild(gate, kZ);
  debugLog("gate: a grown-up is asked");
  return gate;
}

std::shared_ptr<ParentalGate> ParentalGate::openPage(Node& screen, const std::string& url) {
  if (openStorePage(url)) return nullptr;
  auto gate = open(screen, url);
  if (gate) gate->tellPageNotOpened();
  return gate;
}

bool ParentalGate::build(std::string url) {
  url_ = std::move(url);
  const GateWords& words = gateWords(language());
  Size win = Director::getInstance()->getWinSize();
  addChild(LayerColor::create({59, 47, 64, 150}), 0);
  auto content = Node::create();
  content->setPosition({win.width / 2, win.height / 2});
  content->setScale(std::min(1.0f, win.height / kCardSpan));
  addChild(content, 1);
  content_ = content;

  card_ = createSprite(content.get(), "Gate_Panel.png", {0, 0}, 0);
  close_ = createSprite(content.get(), "Gate_Close.png", {240, 354}, 2);
  text(content.get(), words.title, {0, 362}, 34, kTitleWidth);
  prompt_ = text(content.get(), words.ask, {0, 276}, 30, kTextWidth);
  words_ = text(content.get(), "", {0, 222}, 38);
  entry_ = text(content.get(), "", {0, 158}, 40);
  for (int d = 0; d < 10; ++d) {
    keys_[d] = createSprite(content.get(), "Gate_Key.png", keyPlace(d), 1);
    Sprite* key = keys_[d].get();
    Size k = key->getContentSize();
    text(key, std::to_string(d), {k.width / 2, k.height / 2}, 52);
  }
  ask();

  auto touch = EventListenerTouchOneByOne::create();
  touch->setSwallowTouches(true);
  touch->onTouchBegan = [this](Touch* t, Event*) {
    if (open_) touched(t->getLocation());
    return true;
  };
  touch->onTouchMoved = [](Touch*, Event*) {};
  touch->onTouchEnded = [](Touch*, Event*) {};
  touch->onTouchCancelled = [](Touch*, Event*) {};
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch,
                                                                                        this);
  return true;
}

// A new number to tap, in words.
void ParentalGate::ask() {
  answer_.clear();
  entered_.clear();
  for (int i = 0; i < kDigits; ++i) answer_.push_back(static_cast<int>(random32() % 10));
  if (Label* l = words_.get()) {
    l->setString(inWords(answer_, language()));
    fitWidth(*l);
  }
  showEntered();
}

void ParentalGate::touched(Vec2 world) {
  Node* content = content_.get();
  if (!content) return;
  if (notice_) return shut();  // the notice is read: any tap puts it away
  Vec2 p = content->convertToNodeSpace(world);
  for (int d = 0; d < 10; ++d)
    if (keys_[d] && keys_[d]->getBoundingBox().containsPoint(p)) return press(d);
  if (close_ && close_->getBoundingBox().containsPoint(p)) return shut();
  // Beside the card: the child is somewhere else; on the card between the keys: nothing.
  if (card_ && !card_->getBoundingBox().containsPoint(p)) shut();
}

void ParentalGate::press(int digit) {
  TapSound();
  entered_.push_back(digit);
  if (entered_.back() != answer_[entered_.size() - 1]) {
    debugLog("gate: a wrong number; a new one is asked");
    if (Label* l = prompt_.get()) l->setString(gateWords(language()).again);
    if (Node* content = content_.get())
      content->runAction(Sequence::create(MoveBy::create(0.05f, {14, 0}),
                                          MoveBy::create(0.1f, {-28, 0}),
                                          MoveBy::create(0.05f, {14, 0})));
    return ask();
  }
  showEntered();
  if (entered_.size() < answer_.size()) return;
  debugLog("gate: passed");
  if (!openStorePage(url_)) return tellPageNotOpened();
  open_ = false;
  removeFromParent();
}

// The keys and the number go; the card says, in the parent's language, that the page could not
// be opened, until a tap or the back key puts it away.
void ParentalGate::tellPageNotOpened() {
  notice_ = true;
  for (auto& key : keys_)
    if (Sprite* k = key.get()) k->setVisible(false);
  for (Label* l : {prompt_.get(), words_.get(), entry_.get()})
    if (l) l->setVisible(false);
  if (Node* content = content_.get())
    prompt_ = text(content, gateWords(language()).noPage, {0, 60}, 38, kNoticeWidth);
}

void ParentalGate::shut() {
  if (!open_) return;
  open_ = false;
  debugLog("gate: shut");
  removeFromParent();
}

void ParentalGate::showEntered() {
  std::string s;
  for (size_t i = 0; i < answer_.size(); ++i) {
    if (i) s += " ";
    s += i < entered_.size() ? std::to_string(entered_[i]) : "_";
  }
  if (Label* l = entry_.get()) l->setString(s);
}
