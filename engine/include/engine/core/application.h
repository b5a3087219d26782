// The application object the game derives from: launch, background, foreground, and the
// device services the platform supplies (language code, message box, web pages).
#pragma once

#include <string>

namespace engine {

class Application {
 public:
  Application();
  virtual ~Application();
  static Application* getInstance();

  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() {}
  virtual void applicationWillEnterForeground() {}
  virtual void initGLContextAttrs() {}

  // The device's two-letter language code ("en", "de", ...).
  std::string getCurrentLanguageCode() const { return languageCode_; }
  void setCurrentLanguageCode(std::string c) { languageCode_ = std::move(c); }

 private:
  std::string languageCode_ = "en";
};

}  // namespace engine
