// The grown-ups' gate before a store page, and the kiosk: what a child, a grown-up and random
// touches get from the main screen's store buttons and the back key; a wrong answer told on the
// card with a new number; a page that cannot be opened told on the card; the gate in every
// language the praise speaks; and a log that never gives the answer away.
#include <filesystem>
#include <random>

#include "engine/core/director.h"
#include "engine/random.h"
#include "game_test.h"
#include "gate/GateWords.h"
#include "gate/ParentalGate.h"
#include "menus/MainScreen.h"
#include "shell/GameApp.h"
#include "shell/GameSettings.h"
#include "shell/Globals.h"

using namespace engine;

namespace {

// Plays the main screen through taps and the back key, then reads the outcome from what the test
// platform recorded: opened pages, alerts and log lines. Set-up saves the whole settings and turns
// the gate on in English; a test changes the settings it needs before it starts the screen, and
// tear-down puts them back. openGate starts a fresh screen, taps the rate button and returns
// whatever gate() finds in the running scene. The right digits are read from the open gate, so no
// test depends on which number came up.
class ParentalGateTest : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Taken after the base set-up and put back before the base tear-down, so the base class finds
    // the settings as it left them.
    saved_ = gameSettings();
    gameSettings().parentalGate = true;
    LanguageID = GameApp::languageIdFor("en");
  }
  void TearDown() override {
    gameSettings() = saved_;
    GameTest::TearDown();
  }
  void startActive() {
    start(MainScreen::createScene);
    seconds(2.05);
  }
  MainScreen* screen() { return layer<MainScreen>(); }
  // The gate standing in the running scene, if any.
  ParentalGate* gate() {
    auto* scene = Director::getInstance()->getRunningScene();
    // Looks at the scene's direct children only; a gate that has shut but still hangs there counts
    // as none. The pointer owns nothing, so ask again after a tap that may shut the gate.
    for (const auto& child : scene->getChildren())
      if (auto* g = dynamic_cast<ParentalGate*>(child.get()); g && g->isOpen()) return g;
    return nullptr;
  }
  ParentalGate* openGate() {
    startActive();
    tap(screen()->imgRateButton.get());
    return gate();
  }
  void tapAnswer(ParentalGate& g) {
    // A copy, so the loop keeps to the number as it stood at the first tap; the last tap may shut
    // the gate, and nothing is read from it afterwards.
    const std::vector<int> digits = g.answer();
    for (int d : digits) tap(g.key(d));
  }

 private:
  GameSettings saved_;
};

TEST_F(ParentalGateTest, TheStoreButtonsAskFirstAndTheGrownUpsAnswerOpensThePage) {
  struct Case {
    const char* button;
    std::string page;
  } cases[] = {{"rate", gameSettings().gameStorePage}, {"more", gameSettings().moreAppsStorePage}};
  for (const auto& c : cases) {
    startActive();
    // Both cases share one record: without this the second would count the first one's page too.
    platform.urls.clear();
    lines.clear();
    tap(std::string(c.button) == "rate" ? screen()->imgRateButton.get()
                                        : screen()->imgMoreButton.get());
    ParentalGate* g = gate();
    ASSERT_NE(g, nullptr) << c.button;
    EXPECT_TRUE(platform.urls.empty()) << c.button;
    ASSERT_EQ(g->answer().size(), 4u);
    // Copied because the log is searched for it after the gate has shut.
    const std::vector<int> answer = g->answer();
    const std::string words = ParentalGate::inWords(answer, "en");
    EXPECT_EQ(g->question()->getString(), words);
    EXPECT_EQ(g->prompt()->getString(), "Tap these numbers:");
    tapAnswer(*g);
    EXPECT_EQ(gate(), nullptr);
    ASSERT_EQ(platform.urls.size(), 1u) << c.button;
    EXPECT_EQ(platform.urls[0], c.page);
    EXPECT_TRUE(logged("gate: passed"));
    // A log is something a child might find: the number is in no line, in words or in digits.
    for (const std::string& line : lines) {
      EXPECT_EQ(line.find(words), std::string::npos) << line;
      // Two spaces part the words of a number, so for 5 2 8 1 this looks for "five" with both
      // spaces behind it; the bare word in an ordinary log line does not count.
      EXPECT_EQ(line.find(gateWords("en").numbers[answer[0]] + std::string("  ")),
                std::string::npos)
          << line;
    }
  }
}

TEST_F(ParentalGateTest, TheNumberIsNamedInWordsInTheParentsLanguage) {
  EXPECT_EQ(ParentalGate::inWords({5, 2, 8, 1}, "en"), "five  two  eight  one");
  EXPECT_EQ(ParentalGate::inWords({0, 9}, "en"), "zero  nine");
  EXPECT_EQ(ParentalGate::inWords({5, 2, 8, 1}, "de"), "fünf  zwei  acht  eins");
  EXPECT_EQ(ParentalGate::inWords({3, 7}, "el"), "τρία  επτά");
  EXPECT_EQ(ParentalGate::inWords({3, 7}, "ja"), "three  seven") << "no words of its own";
}

TEST_F(ParentalGateTest, AWrongKeySaysSoOnTheCardAndAsksANewNumberWhichThenOpensThePage) {
  ParentalGate* g = openGate();
  ASSERT_NE(g, nullptr);
  tap(g->key(g->answer()[0]));  // one right digit first: the gate waits for the rest
  const std::vector<int> before = g->answer();
  // The digit due next, plus one, is sure to be wrong and still a key: 4 gives 5, and 9 wraps to
  // 0.
  tap(g->key((before[1] + 1) % 10));
  ASSERT_EQ(gate(), g) << "a wrong key keeps the gate open";
  EXPECT_EQ(g->prompt()->getString(), "Not quite. Try these:");
  EXPECT_EQ(g->question()->getString(), ParentalGate::inWords(g->answer(), "en"));
  EXPECT_TRUE(platform.urls.empty());
  tapAnswer(*g);  // the new number, from its first digit
  EXPECT_EQ(gate(), nullptr);
  EXPECT_EQ(platform.urls.size(), 1u);
}

TEST_F(ParentalGateTest, TheCloseButtonATapBesideOrTheBackKeyShutIt) {
  enum class Way { Close, Beside, BackKey };
  for (Way way : {Way::Close, Way::Beside, Way::BackKey}) {
    ParentalGate* g = openGate();
    ASSERT_NE(g, nullptr);
    // One right digit goes in first, so each way out is tried on a half-answered gate.
    tap(g->key(g->answer()[0]));
    switch (way) {
      case Way::Close:
        tap(g->closeButton());
        break;
      case Way::Beside:
        tap(Vec2(10, 10));
        break;
      case Way::BackKey:
        backKey();
        break;
    }
    EXPECT_EQ(gate(), nullptr) << static_cast<int>(way);
    EXPECT_TRUE(platform.urls.empty());
    EXPECT_TRUE(platform.alerts.empty()) << "the back key only shut the gate";
    EXPECT_FALSE(screen()->exitAlertOpen);
  }
}

TEST_F(ParentalGateTest, RandomTouchesNeverPassIt) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    // The engine's random numbers and the touches both start from the seed, so a failing seed can
    // be played again.
    engine::seedRandom(seed);
    startActive();
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> x(0, 768), y(0, 1024);
    const Rect play = screen()->imgPlayButton->getBoundingBox();
    int gates = 0;
    for (int i = 0; i < 1000; ++i) {
      if (!gate()) {
        tap(screen()->imgRateButton.get());  // the child finds the button again
        ++gates;
      }
      Vec2 p(x(rng), y(rng));
      // The button's box is in the screen's own space, so the touch is converted before the two
      // are compared. A skipped touch still uses up one of the 1000 turns.
      if (play.containsPoint(screen()->convertToNodeSpace(p))) continue;
      tap(p);
    }
    // More than 30 openings mean the gate was shut at least 30 times; had it stayed open or never
    // come, the checks below would prove little.
    EXPECT_GT(gates, 30) << "random touches shut the gate again and again";
    EXPECT_TRUE(platform.urls.empty()) << "seed " << seed;
    EXPECT_FALSE(logged("gate: passed"));
  }
}

TEST_F(ParentalGateTest, APageThatCannotBeOpenedIsToldOnTheCardWithOrWithoutTheGate) {
  platform.opensPages = false;
  ParentalGate* g = openGate();
  ASSERT_NE(g, nullptr);
  tapAnswer(*g);
  ASSERT_EQ(gate(), g) << "the card stays to say why nothing opened";
  EXPECT_TRUE(g->toldPageNotOpened());
  EXPECT_EQ(g->prompt()->getString(), "The page cannot be opened on this computer.");
  EXPECT_FALSE(g->key(5)->isVisible());
  tap(Vec2(384, 512));  // read: a tap anywhere puts it away
  EXPECT_EQ(gate(), nullptr);

  // Pages still fail to open here. With no question to ask, the card comes up just to tell of the
  // failure.
  gameSettings().parentalGate = false;
  startActive();
  tap(screen()->imgMoreButton.get());
  g = gate();
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->toldPageNotOpened());
  backKey();
  EXPECT_EQ(gate(), nullptr);
  EXPECT_TRUE(platform.alerts.empty()) << "the back key only put the card away";
}

TEST_F(ParentalGateTest, TheGateSpeaksEveryLanguageThePraiseSpeaks) {
  // The praise's languages are English and the pack's language folders.
  std::vector<std::string> codes = {"en"};
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(PS_SOURCE_DIR) + "/assets/DATA"))
    if (entry.is_directory()) codes.push_back(entry.path().filename().string());
  // English and at least 17 folders: a pack with its folders missing would otherwise leave English
  // alone to pass.
  ASSERT_GE(codes.size(), 18u);
  for (const std::string& code : codes) {
    SCOPED_TRACE(code);
    const GateWords& words = gateWords(code);
    // A language without words gets another's, as Japanese gets English above, so the entry's own
    // code tells whether it was really found.
    EXPECT_EQ(words.code, code) << "no words of its own";
    LanguageID = GameApp::languageIdFor(code);
    ParentalGate* g = openGate();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->prompt()->getString(), words.ask);
    EXPECT_EQ(g->question()->getString(), ParentalGate::inWords(g->answer(), code));
    // The longest number in words still fits the card.
    EXPECT_LE(g->question()->getBoundingBox().size.width, g->card()->getContentSize().width);
  }
}

TEST_F(ParentalGateTest, WithTheGateOffTheButtonsOpenThePageAtOnce) {
  gameSettings().parentalGate = false;
  startActive();
  tap(screen()->imgRateButton.get());
  EXPECT_EQ(gate(), nullptr);
  EXPECT_EQ(platform.urls.size(), 1u);
}

TEST_F(ParentalGateTest, AKioskShowsNoStoreButtonsAndItsBackKeyDoesNothing) {
  gameSettings().kiosk = true;
  startActive();
  EXPECT_FALSE(screen()->imgRateButton->isVisible());
  EXPECT_FALSE(screen()->imgMoreButton->isVisible());
  // Hidden is not enough: a touch where the buttons stand must do nothing either.
  tap(screen()->imgRateButton.get());
  tap(screen()->imgMoreButton.get());
  EXPECT_EQ(gate(), nullptr);
  EXPECT_TRUE(platform.urls.empty());
  for (int i = 0; i < 3; ++i) backKey();
  EXPECT_TRUE(platform.alerts.empty());
  EXPECT_EQ(host.count("showInterstitialAd"), 0);
  EXPECT_EQ(sceneName(), "MainScreen");
  EXPECT_FALSE(Director::getInstance()->isEnded());
}

}  // namespace
