// SplashScreen: waits on the stored "pack mounted" flag, then leaves without a transition.
#include "menus/SplashScreen.h"

#include "engine/core/director.h"
#include "engine/io/store.h"
#include "engine/render/texture_cache.h"
#include "host/demoClass.h"
#include "menus/MenuScenes.h"
#include "shell/SceneHelpers.h"
#include "shell/StoreKeys.h"

using namespace engine;

namespace {
constexpr const char* kCheckKey = "CheckOBB";
constexpr const char* kLeaveKey = "RunMyScene";
constexpr const char* kAskKey = "AskAhead";
// Subtracted from kMainScreenDelay: the pictures are asked for 2 s after the flag is seen, and the
// scene changes at 3 s.
constexpr float kAskAhead = 1.0f;
}  // namespace

// Static, so that it can run before a splash exists; it names the same file that init() puts on
// screen.
void SplashScreen::prefetchPicture() {
  TextureCache::getInstance()->prefetch(kPicture);
}

bool SplashScreen::init() {
  setName("SplashScreen");
  demoClass::Promotion_HideMoreButton();
  Size win = Director::getInstance()->getWinSize();
  imgSplash = createSprite(this, kPicture, {win.width / 2, win.height / 2}, 0);
  schedule([this](float) { CheckOBB(); }, kCheckKey);
  return true;
}

void SplashScreen::CheckOBB() {
  auto* store = UserDefault::getInstance();
  if (!store->getBoolForKey(storekeys::kIsObbLoaded)) return;
  store->setBoolForKey(storekeys::kIsObbLoaded, false);
  // Written out at once, so that the cleared flag does not depend on a later save.
  store->flush();
  // The polling ends here; a flag set again during the wait would otherwise bring control back and
  // restart both timers below.
  unschedule(kCheckKey);
  // A second before leaving: time enough for the pictures, and none taken from the start.
  scheduleOnce([](float) { TextureCache::getInstance()->prepare(mainScreenPictures()); },
               kMainScreenDelay - kAskAhead, kAskKey);
  scheduleOnce([this](float dt) { RunMyScene(dt); }, kMainScreenDelay, kLeaveKey);
}

void SplashScreen::RunMyScene(float) {
  demoClass::Initialize_AdmobBanner();
  demoClass::LoadPromotion();
  Director::getInstance()->replaceScene(mainScreenScene());
}
