// The grown-ups' gate before a store page, and the kiosk: what a child, a grown-up and random
// touches get from the main screen's store buttons and the back key.
#include <random>

#include "engine/core/director.h"
#include "engine/random.h"
#include "game_test.h"
#include "gate/ParentalGate.h"
#include "menus/MainScreen.h"
#include "shell/GameSettings.h"

using namespace engine;

namespace {

class ParentalGateTest : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    saved_ = gameSettings();
    gameSettings().parentalGate = true;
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
    for (const auto& child : scene->getChildren())
      if (auto* g = dynamic_cast<ParentalGate*>(child.get()); g && g->isOpen()) return g;
    return nullptr;
  }
  void tapAnswer(ParentalGate& g) {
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
    platform.urls.clear();
    tap(std::string(c.button) == "rate" ? screen()->imgRateButton.get()
                                        : screen()->imgMoreButton.get());
    ParentalGate* g = gate();
    ASSERT_NE(g, nullptr) << c.button;
    EXPECT_TRUE(platform.urls.empty()) << c.button;
    ASSERT_EQ(g->answer().size(), 4u);
    EXPECT_EQ(g->question()->getString(), ParentalGate::inWords(g->answer()));
    tapAnswer(*g);
    EXPECT_EQ(gate(), nullptr);
    ASSERT_EQ(platform.urls.size(), 1u) << c.button;
    EXPECT_EQ(platform.urls[0], c.page);
    EXPECT_TRUE(logged("gate: passed"));
  }
}

TEST_F(ParentalGateTest, TheNumberIsNamedInWords) {
  EXPECT_EQ(ParentalGate::inWords({5, 2, 8, 1}), "five  two  eight  one");
  EXPECT_EQ(ParentalGate::inWords({0, 9}), "zero  nine");
}

TEST_F(ParentalGateTest, AWrongKeyTheCloseButtonATapBesideOrTheBackKeyShutIt) {
  enum class Way { WrongKey, Close, Beside, BackKey };
  for (Way way : {Way::WrongKey, Way::Close, Way::Beside, Way::BackKey}) {
    startActive();
    tap(screen()->imgRateButton.get());
    ParentalGate* g = gate();
    ASSERT_NE(g, nullptr);
    tap(g->key(g->answer()[0]));  // one right digit first: the gate waits for the rest
    switch (way) {
      case Way::WrongKey:
        tap(g->key((g->answer()[1] + 1) % 10));
        break;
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
      if (play.containsPoint(screen()->convertToNodeSpace(p))) continue;
      tap(p);
    }
    EXPECT_GT(gates, 30) << "random touches shut the gate again and again";
    EXPECT_TRUE(platform.urls.empty()) << "seed " << seed;
    EXPECT_FALSE(logged("gate: passed"));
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
