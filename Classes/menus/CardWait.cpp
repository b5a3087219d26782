// CardWait: the card's ring, its line of text, and the frame-by-frame look at how far the
// platform has fetched the operation's part of the pack.
#include "menus/CardWait.h"

#include <cmath>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/platform.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

using namespace engine;

namespace {

// The part of the pack each level needs is named after its playthrough, as the page's packs are.
constexpr const char* kParts[] = {
#define LEVEL(sceneClass, ad, card, pictures, script, seconds) #script,
#include "shell/LevelTable.h"
#undef LEVEL
};

constexpr const char* kNodeName = "CardWait";
constexpr const char* kRingPicture = "Loading_Loading.png";
constexpr const char* kFont = "Arial";
constexpr float kFontSize = 28;
constexpr Color3B kTextColor{40, 40, 90};
constexpr float kRingTurnSeconds = 1.2f;

PackProgress progressOf(int level) {
  Platform* platform = Platform::current();
  int index = level - 1;
  if (!platform || index < 0 || index >= static_cast<int>(std::size(kParts))) return {};
  return platform->needPack(kParts[index]);
}

std::string describe(const PackProgress& p) {
  if (p.state == PackProgress::State::Failed) return "Could not load. Tap to try again.";
  return "Getting ready... " + std::to_string(static_cast<int>(std::lround(p.fraction * 100))) +
         "%";
}

class Wait : public Node {
 public:
  Wait(int level, std::function<void()> whenReady)
      : level_(level), whenReady_(std::move(whenReady)) {}

  void build(const Sprite& card) {
    setName(kNodeName);
    Size size = card.getContentSize();
    auto ring = Sprite::create(kRingPicture);
    if (ring) {
      ring->setPosition(size.width / 2, size.height / 2);
      ring->runAction(RepeatForever::create(RotateBy::create(kRingTurnSeconds, 360)));
      addChild(ring);
      ring_ = ring;
    }
    auto line = Label::createWithSystemFont("", kFont, kFontSize);
    line->setAnchorPoint({0.5f, 0.5f});
    line->setPosition(size.width / 2,
                      size.height * 0.27f);  // on the card's white, below its picture
    line->setTextColor(kTextColor);
    addChild(line);
    line_ = line;
    schedule([this](float) { look(); }, "look");
  }

  // A tap while the card waits: asked again, so a failed fetch tries again.
  void show(const PackProgress& p) {
    failed_ = p.state == PackProgress::State::Failed;
    if (Sprite* ring = ring_.get()) ring->setVisible(!failed_);
    if (Label* line = line_.get()) line->setString(describe(p));
  }

 private:
  void look() {
    Node* card = getParent();
    if (!card || card->getTag() != level_) return removeFromParent();
    if (failed_) return;
    PackProgress p = progressOf(level_);
    if (p.state != PackProgress::State::Ready) return show(p);
    auto whenReady = std::move(whenReady_);
    removeFromParent();  // `this` may be gone from here on
    if (whenReady) whenReady();
  }

  int level_;
  std::function<void()> whenReady_;
  Handle<Sprite> ring_;
  Handle<Label> line_;
  bool failed_ = false;
};

}  // namespace

namespace CardWait {

bool ready(Sprite& card, int level, std::function<void()> whenReady) {
  PackProgress p = progressOf(level);
  auto* wait = dynamic_cast<Wait*>(card.getChildByName(kNodeName));
  if (p.state == PackProgress::State::Ready) {
    if (wait) wait->removeFromParent();
    return true;
  }
  if (!wait) {
    auto node = std::make_shared<Wait>(level, std::move(whenReady));
    card.addChild(node, 10);
    node->build(card);
    wait = node.get();
  }
  wait->show(p);
  return false;
}

}  // namespace CardWait
