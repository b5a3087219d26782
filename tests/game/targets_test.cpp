// No target hidden and no accidental exit: in every operation the markers and the rings are
// drawn above the panel and every popup picture, and nothing a child aims at (a tool's icon at
// its home, a bug, a germ, a spot of dirt) has a box that meets the level button's, which
// takes a touch first.
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "phase1_fixture.h"
#include "phase2_fixture.h"
#include "phase3_fixture.h"
#include "phase4_fixture.h"
#include "picture_parts.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Sprite;
using engine::Vec2;

// The pictures a child touches or aims a tool at, by their files.
const std::regex kAimedAt(".*(Insect[0-9]|Dirt|Germ|germ|injury|Injury|tanka).*\\.png");

void eachSprite(Node& n, const std::function<void(Sprite&)>& f) {
  if (auto* s = dynamic_cast<Sprite*>(&n)) f(*s);
  for (const auto& c : n.getChildren()) eachSprite(*c, f);
}

// The popups of the stomach and the leg hide their pictures at scale 0: shown at scale 1
// while it lives, as they are when the popup is open.
class PopupsShown {
 public:
  explicit PopupsShown(Node& root) {
    eachSprite(root, [this](Sprite& s) {
      if (s.getScaleX() != 0 && s.getScaleY() != 0) return;
      hidden_.push_back(&s);
      s.setScale(1);
    });
  }
  ~PopupsShown() {
    for (Sprite* s : hidden_) s->setScale(0);
  }

 private:
  std::vector<Sprite*> hidden_;
};

Rect shownBox(Sprite& s) {
  const engine::Size size = s.getContentSize();
  return pictureparts::worldRect(s, Rect(0, 0, size.width, size.height));
}

Rect levelButtonBox(operation::OperationScene& op) {
  Sprite* button = op.levelButton();
  if (!button) return {};
  const engine::Size size = button->getContentSize();
  return pictureparts::worldRect(*button, Rect(0, 0, size.width, size.height));
}

void expectNothingAimedAtMeetsTheLevelButton(operation::OperationScene& op) {
  const Rect button = levelButtonBox(op);
  ASSERT_GT(button.size.width, 0);
  PopupsShown shown(op);
  eachSprite(op, [&](Sprite& s) {
    if (!std::regex_match(s.getFileName(), kAimedAt)) return;
    const Rect box = shownBox(s);
    EXPECT_FALSE(box.intersectsRect(button))
        << op.style().name << ": " << s.getFileName() << " " << pictureparts::text(box)
        << " meets the level button " << pictureparts::text(button);
  });
  Sprite* tray = op.panel();
  ASSERT_NE(tray, nullptr);
  for (int i = 0; i < op.toolCount(); ++i) {
    Sprite* icon = op.icon(i);
    if (!icon) continue;
    const engine::Size size = icon->getContentSize();
    const Vec2 home = op.home(i);
    const Rect box = pictureparts::worldRect(
        *tray, Rect(home.x - size.width / 2, home.y - size.height / 2, size.width, size.height));
    EXPECT_FALSE(box.intersectsRect(button)) << op.style().name << " icon " << i;
  }
}

// Every marker a row shows stands above the panel and the popups' pictures; every ring layer
// too.
void expectTargetsAboveFrames(operation::OperationScene& op) {
  int highest = op.panel() ? op.panel()->getLocalZOrder() : 0;
  for (const auto& c : op.getChildren()) {
    auto* s = dynamic_cast<Sprite*>(c.get());
    if (s && (s->getFileName().find("Popup") != std::string::npos ||
              s->getFileName().find("Panel") != std::string::npos))
      highest = std::max(highest, s->getLocalZOrder());
  }
  for (int tool = 0; tool < op.toolCount(); ++tool) {
    for (const operation::MarkerDef& m : op.toolRow(tool)->markers)
      EXPECT_GT(m.z, highest) << op.style().name << " tool " << tool << "'s marker";
  }
  for (const auto& c : op.getChildren()) {
    if (dynamic_cast<HintAnimation*>(c.get())) {
      EXPECT_GT(c->getLocalZOrder(), highest) << op.style().name << "'s ring layer";
    }
  }
}

class Phase1Targets : public phase1test::Phase1Test {};
class Phase2Targets : public phase2test::Phase2Test {};
class Phase3Targets : public phase3test::Phase3Test {};
class Phase4Targets : public phase4test::Phase4Test {};

TEST_F(Phase1Targets, NothingAimedAtMeetsTheLevelButtonAndNoTargetIsUnderAFrame) {
  expectNothingAimedAtMeetsTheLevelButton(op());
  expectTargetsAboveFrames(op());
}
TEST_F(Phase2Targets, NothingAimedAtMeetsTheLevelButtonAndNoTargetIsUnderAFrame) {
  expectNothingAimedAtMeetsTheLevelButton(op());
  expectTargetsAboveFrames(op());
}
TEST_F(Phase3Targets, NothingAimedAtMeetsTheLevelButtonAndNoTargetIsUnderAFrame) {
  expectNothingAimedAtMeetsTheLevelButton(op());
  expectTargetsAboveFrames(op());
}
TEST_F(Phase4Targets, NothingAimedAtMeetsTheLevelButtonAndNoTargetIsUnderAFrame) {
  expectNothingAimedAtMeetsTheLevelButton(op());
  expectTargetsAboveFrames(op());
}

}  // namespace
