// The in-game dialog: its texts and big buttons, a click answers, Escape and Enter are the safe
// answer, a press that slides off a button answers nothing; its panels drawn ahead are the same.
#include <gtest/gtest.h>

#include <map>
#include "desktop/game_dialog.h"

#include "engine/render/texture.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "test_support.h"

using desktop::GameDialog;
using Type = runtime::ScriptEvent::Type;

namespace {

// Drives a GameDialog with hand-made touch events and reads the outcome from two places: the
// button numbers its callback appends to a vector, and the named nodes under its root. The fixture
// opens the dialog on a 768 by 1024 area and clicks at the middle of a button's bounding box, so
// the layout may shift without breaking those clicks. The dialog has to be open before its nodes
// are looked up. The last test instead compares the pixels of two dialogs of its own.
runtime::ScriptEvent touchAt(Type type, engine::Vec2 p) {
  runtime::ScriptEvent e;
  e.type = type;
  e.x = p.x;
  e.y = p.y;
  return e;
}

class GameDialogTest : public testing_support::EngineTest {
 protected:
  // After the title and the message come the button texts in the order -2, -1, -3: "NO" is button
  // -2, "YES" is -1, and the empty last text leaves -3 out.
  void open(engine::AlertRequest r = {"Tessaran", "Are you sure you want exit?", "NO", "YES", ""}) {
    dialog.open(r, {768, 1024}, [this](int b) { answers.push_back(b); });
  }
  engine::Node* node(const std::string& name) const { return dialog.root()->getChildByName(name); }
  // The node must exist, since the lookup's result is used unchecked.
  engine::Vec2 centreOf(const std::string& name) const {
    engine::Rect r = node(name)->getBoundingBox();
    return {r.getMidX(), r.getMidY()};
  }
  // The move and the release share one point, so differing arguments make a press that slides away
  // before it is let go.
  void click(engine::Vec2 down, engine::Vec2 up) {
    dialog.touch(touchAt(Type::Down, down));
    dialog.touch(touchAt(Type::Move, up));
    dialog.touch(touchAt(Type::Up, up));
  }
  GameDialog dialog;
  std::vector<int> answers;
};

TEST_F(GameDialogTest, ShowsTheTitleTheMessageAndBigButtonsWithTheirTexts) {
  open();
  auto* title = dynamic_cast<engine::Label*>(node("title"));
  auto* message = dynamic_cast<engine::Label*>(node("message"));
  ASSERT_TRUE(title && message);
  EXPECT_EQ(title->getString(), "Tessaran");
  EXPECT_EQ(message->getString(), "Are you sure you want exit?");
  for (const char* name : {"button:-2", "button:-1"}) {
    ASSERT_NE(node(name), nullptr) << name;
    engine::Size size = node(name)->getBoundingBox().size;
    EXPECT_GE(size.width, 200) << name;
    EXPECT_GE(size.height, 100) << name;
  }
  EXPECT_EQ(node("button:-3"), nullptr);                        // no text, no button
  EXPECT_LT(centreOf("button:-2").x, centreOf("button:-1").x);  // the safe one on the left
}

TEST_F(GameDialogTest, AClickOnAButtonAnswersWithItAndClosesTheDialog) {
  for (int button : {-1, -2}) {
    answers.clear();
    open();
    engine::Vec2 c = centreOf("button:" + std::to_string(button));
    // The checks above ask for at least 200 by 100, so half a button is at least 100 by 50 and an
    // offset of 40, -30 stays inside.
    click(c, c + engine::Vec2(40, -30));  // still on the button
    EXPECT_EQ(answers, std::vector<int>{button});
    EXPECT_FALSE(dialog.isOpen());
  }
}

TEST_F(GameDialogTest, APressThatEndsElsewhereOrATouchBesideTheButtonsAnswersNothing) {
  open();
  click(centreOf("button:-1"), {384, 950});
  // Sliding from one button onto another must answer neither the first nor the second.
  click(centreOf("button:-2"), centreOf("button:-1"));
  click(centreOf("title"), centreOf("title"));
  click({20, 20}, {20, 20});
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(dialog.isOpen());
}

// The order is -2 if it has a text, then -3, and -1 only when it stands alone; in the second case
// "YES" is passed over for "LATER".
TEST_F(GameDialogTest, TheSafeAnswerIsCancelAndNeverTheReturnButtonBesideIt) {
  struct Case {
    engine::AlertRequest request;
    std::vector<int> answers;
  } cases[] = {
      {{"T", "M", "NO", "YES", ""}, {-2}},
      {{"T", "M", "", "YES", "LATER"}, {-3}},
      {{"T", "M", "", "OK", ""}, {-1}},  // a plain message: its only button
  };
  for (const auto& c : cases) {
    answers.clear();
    open(c.request);
    dialog.safeAnswer();
    EXPECT_EQ(answers, c.answers) << c.request.returnText;
  }
}

}  // namespace

namespace {

// The pixels of each panel the dialog shows, by node name.
std::map<std::string, std::vector<uint8_t>> panelPixels(const GameDialog& d) {
  std::map<std::string, std::vector<uint8_t>> out;
  auto pixels = [&out](const std::string& name, engine::Node* n) {
    // Children that are not sprites are left out of the map.
    if (auto* s = dynamic_cast<engine::Sprite*>(n)) out[name] = s->getTexture()->image()->rgba;
  };
  for (const auto& child : d.root()->getChildren()) pixels(child->getName(), child.get());
  return out;
}

TEST_F(GameDialogTest, PanelsDrawnAheadAreThoseDrawnOnOpening) {
  engine::AlertRequest r{"Tessaran", "Are you sure you want exit?", "NO", "YES", "LATER"};
  GameDialog ahead, onOpening;
  ahead.prepare();
  ahead.open(r, {768, 1024}, [](int) {});
  onOpening.open(r, {768, 1024}, [](int) {});
  auto a = panelPixels(ahead), b = panelPixels(onOpening);
  // Without this check two maps that both lacked the buttons would compare equal and the test
  // would prove nothing.
  for (const char* button : {"button:-1", "button:-2", "button:-3"}) EXPECT_EQ(a.count(button), 1u);
  EXPECT_EQ(a, b);
}

}  // namespace
