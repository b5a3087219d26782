// GameApp: the launch steps in their order, the stored settings written for the host, and
// the pause and resume of the whole game on background and foreground.
#include "shell/GameApp.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/io/store.h"
#include "engine/log.h"
#include "engine/scene/layer.h"
#include "host/HostLayer.h"
#include "host/NativeAlert.h"
#include "host/demoClass.h"
#include "menus/SplashScreen.h"
#include "shell/DrawStates.h"
#include "shell/Globals.h"
#include "shell/StoreKeys.h"

using namespace engine;

namespace {

// A language's id is its position. The entries that start with a blank never match a code.
constexpr std::array<std::string_view, 55> kLanguages = {
    "ad", "af", "ar", "be",  "bg", "bn", "bs", "ca",  "cs",  "da", "de", "el", "em", "en",
    "eo", "es", "et", "fa",  "fi", "fr", "he", "hi",  " hr", "hu", "id", "it", "ja", "ka",
    "kn", "ko", "lt", " lv", "mk", "mr", "nl", "no",  "pa",  "pl", "pt", "px", "ro", "ru",
    "sk", "sl", "sq", "sr",  "sv", "ta", "te", " th", "tr",  "uk", "ur", "vi", "zh"};

// Asked of the GL context before the view exists: RGBA 8 bits each, depth 24, stencil 8.
constexpr GLContextAttrs kContextAttributes{8, 8, 8, 8, 24, 8};

// Far more data sets than the host has ever kept.
constexpr int64_t kMaxResetTurns = 10000;

void chooseLanguage(const GameApp& app) {
  auto* store = UserDefault::getInstance();
  LanguageID = store->getBoolForKey(storekeys::kIsLocalAppLanguage)
                   ? store->getIntegerForKey(storekeys::kMyMultiLanguageID)
                   : app.getCurrentLanguage();
  demoClass::My_LanguageCodeIs(LanguageID);
}

// Clears the skeleton flags the host keeps per data set; bounded by the stored count. Launch
// itself stores 1000, so one turn is the rule: a far larger stored bound is cut at a cap (the
// count is 64-bit, so even the largest int ends) and the whole loop costs one flush.
void resetSkeletonFlags() {
  auto* store = UserDefault::getInstance();
  const int64_t first = storekeys::kSpineResetFirstKey;
  const int64_t bound = store->getIntegerForKey(storekeys::kSpineResetData);
  const int64_t last = std::min(bound, first + kMaxResetTurns - 1);
  if (last < bound)
    log("launch: \"%s\" is %lld; only the keys %lld to %lld are reset", storekeys::kSpineResetData,
        static_cast<long long>(bound), static_cast<long long>(first), static_cast<long long>(last));
  for (int64_t i = first; i <= last; ++i) {
    std::string name = store->getStringForKey(std::to_string(i));
    store->setBoolForKey(storekeys::kSpineDataFlagPrefix + name, false);
  }
  if (first <= last) store->flush();
}

template <class T, class Set>
void storeAndFlush(const char* key, T value, Set set) {
  auto* store = UserDefault::getInstance();
  (store->*set)(key, value);
  store->flush();
}

}  // namespace

int GameApp::languageIdFor(const std::string& code) {
  for (size_t i = 0; i < kLanguages.size(); ++i)
    if (kLanguages[i] == code) return static_cast<int>(i);
  return kUnknownLanguageId;
}

std::string GameApp::languageCodeFor(int id) {
  if (id < 0 || id >= static_cast<int>(kLanguages.size()) || kLanguages[id].starts_with(' '))
    return {};
  return std::string(kLanguages[id]);
}

int GameApp::getCurrentLanguage() const {
  return languageIdFor(getCurrentLanguageCode());
}

void GameApp::initGLContextAttrs() {
  Application::setGLContextAttrs(kContextAttributes);
  Application::setDrawStates(gameDrawStates());
}

bool GameApp::applicationDidFinishLaunching() {
  // A phone keeps the process between launches: each starts as a fresh process would.
  resetGlobals();
  NativeAlert::reset();
  auto* director = Director::getInstance();
  HostLayer* host = HostLayer::current();
  if (host && host->viewName().empty()) host->createView(kFallbackViewName);

  chooseLanguage(*this);
  resetSkeletonFlags();
  storeAndFlush(storekeys::kSpineIndex, 1, &UserDefault::setIntegerForKey);
  storeAndFlush(storekeys::kIsAppOpenFirstTimeSpine, false, &UserDefault::setBoolForKey);
  storeAndFlush(storekeys::kSpineResetData, storekeys::kSpineResetFirstKey,
                &UserDefault::setIntegerForKey);

  Size frame = director->getWinSize();
  GlobalSizeX = frame.width;
  GlobalSizeY = frame.height;
  storeAndFlush(storekeys::kAdScaleRatio, 1.0f, &UserDefault::setFloatForKey);
  storeAndFlush(storekeys::kScaleRatio, 1.0f, &UserDefault::setFloatForKey);
  storeAndFlush(storekeys::kAdGravityBottom, true, &UserDefault::setBoolForKey);
  isIphone5 = true;

  director->setDisplayStats(false);
  director->setAnimationInterval(1.0 / 60);
  bool portrait = GlobalSizeX <= GlobalSizeY;
  director->setDesignResolutionSize(portrait ? 768 : 1024, portrait ? 1024 : 768,
                                    ResolutionPolicy::ExactFit);
  director->runWithScene(SplashScreen::createScene());
  return true;
}

void GameApp::applicationDidEnterBackground() {
  Director::getInstance()->pause();
  auto* audio = AudioEngine::getInstance();
  audio->pauseAllEffects();
  audio->pauseBackgroundMusic();
}

void GameApp::applicationWillEnterForeground() {
  Director::getInstance()->resume();
  auto* audio = AudioEngine::getInstance();
  audio->resumeAllEffects();
  audio->resumeBackgroundMusic();
  if (isPlayBackground) audio->setBackgroundMusicVolume(1.0f);
  if (isPlayVocal) audio->setEffectsVolume(1.0f);
}

void GameApp::showFullScreenAd() {
  callHost(hostmethods::kShowInterstitialAd);
}

GameApp& createGameApp() {
  debugLog("main: start-up hook: creating the application");
  static GameApp app;
  // The view takes a while to make (the GL driver loads then); the splash decodes meanwhile.
  SplashScreen::prefetchPicture();
  return app;
}
