// demoClass: the requests the game sends to the host layer (language, promotion button,
// full-screen ad). None waits for the host or gives a result back.
#pragma once

#include <string>
#include <vector>

class demoClass {
 public:
  // Tells the host the language id, as a decimal text.
  static void My_LanguageCodeIs(int id);
  static void Promotion_HideMoreButton();
  // Asks the application object for a full-screen ad (when it is a FullScreenAdApp).
  static void ShowFullScreenAd();
  // Kept for the splash screen's hand-over; they ask nothing of the host.
  static void Initialize_AdmobBanner() {}
  static void LoadPromotion() {}
};

// What an application object offers to show the host's full-screen ad (the game's GameApp):
// ShowFullScreenAd asks the running application through it, and nothing else.
class FullScreenAdApp {
 public:
  virtual void showFullScreenAd() = 0;

 protected:
  ~FullScreenAdApp() = default;
};

// Calls a host method if there is a host; what the method returns is dropped.
struct HostMethod;
void callHost(const HostMethod& method, const std::vector<std::string>& args = {});
