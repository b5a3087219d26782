// The grown-ups' gate: a dim veil, a card with the question, the digits entered so far and ten
// number keys. It lies in the scene over the screen (not in its squashed layer), scaled down to
// fit a landscape window, and swallows every touch while it is open.
#include "gate/ParentalGate.h"

#include <algorithm>
#include <array>

#include "engine/core/director.h"
#include "engine/core/events.h"
#include "engine/log.h"
#include "engine/random.h"
#include "shell/SceneHelpers.h"

using namespace engine;

namespace {

constexpr std::array<const char*, 10> kWords = {"zero", "one", "two",   "three", "four",
                                                "five", "six", "seven", "eight", "nine"};
constexpr Color3B kInk{75, 58, 79};
constexpr int kZ = 100;           // over everything of the screen
constexpr float kCardSpan = 900;  // the card with a margin: what must fit the window's height
constexpr float kKeyStep = 140;

// Where the keys lie on the card (its middle is 0, 0): 1 to 9 as on a phone, 0 below 8.
Vec2 keyPlace(int digit) {
  if (digit == 0) return {0, -340};
  int i = digit - 1;
  return {(i % 3 - 1) * kKeyStep, 70 - (i / 3) * kKeyStep};
}

std::shared_ptr<Label> text(Node* parent, const std::string& s, Vec2 at, float size) {
  return createLabelSystem(parent, s, "Arial", at.x, at.y, size, kInk, -1);
}

}  // namespace

std::string ParentalGate::inWords(const std::vector<int>& digits) {
  std::string out;
  for (int d : digits) {
    if (!out.empty()) out += "  ";
    out += kWords[static_cast<size_t>(std::clamp(d, 0, 9))];
  }
  return out;
}

std::shared_ptr<ParentalGate> ParentalGate::open(Node& screen, std::function<void()> pass) {
  Node* scene = screen.getParent() ? screen.getParent() : &screen;
  auto gate = makeNode<ParentalGate>();
  if (!gate->build(std::move(pass))) return nullptr;
  scene->addChild(gate, kZ);
  log("gate: a grown-up is asked for %s", inWords(gate->answer_).c_str());
  return gate;
}

bool ParentalGate::build(std::function<void()> pass) {
  pass_ = std::move(pass);
  for (int i = 0; i < kDigits; ++i) answer_.push_back(static_cast<int>(random32() % 10));

  Size win = Director::getInstance()->getWinSize();
  addChild(LayerColor::create({59, 47, 64, 150}), 0);
  auto content = Node::create();
  content->setPosition({win.width / 2, win.height / 2});
  content->setScale(std::min(1.0f, win.height / kCardSpan));
  addChild(content, 1);
  content_ = content;

  card_ = createSprite(content.get(), "Gate_Panel.png", {0, 0}, 0);
  close_ = createSprite(content.get(), "Gate_Close.png", {240, 354}, 2);
  text(content.get(), "For grown-ups", {0, 372}, 34);
  text(content.get(), "Tap these numbers:", {0, 282}, 30);
  words_ = text(content.get(), inWords(answer_), {0, 230}, 38);
  entry_ = text(content.get(), "", {0, 168}, 40);
  for (int d = 0; d < 10; ++d) {
    keys_[d] = createSprite(content.get(), "Gate_Key.png", keyPlace(d), 1);
    Sprite* key = keys_[d].get();
    Size k = key->getContentSize();
    text(key, std::to_string(d), {k.width / 2, k.height / 2 + 12}, 52);
  }
  showEntered();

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

void ParentalGate::touched(Vec2 world) {
  Node* content = content_.get();
  if (!content) return;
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
    log("gate: a wrong number; shut");
    return shut();
  }
  showEntered();
  if (entered_.size() < answer_.size()) return;
  log("gate: passed");
  open_ = false;
  auto pass = std::move(pass_);
  removeFromParent();
  if (pass) pass();
}

void ParentalGate::shut() {
  if (!open_) return;
  open_ = false;
  log("gate: shut");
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
