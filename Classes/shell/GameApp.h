// GameApp: the application object. Launch (view, language, stored settings, design
// resolution, screen class, splash), background and foreground, and the language list.
#pragma once

#include <string>

#include "engine/core/application.h"
#include "host/demoClass.h"

class GameApp : public engine::Application, public FullScreenAdApp {
 public:
  // The id of a language code not in the list.
  static constexpr int kUnknownLanguageId = 13;
  static constexpr const char* kFallbackViewName = "AndroidSampleProject";

  void initGLContextAttrs() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  // The device language's position in the language list; kUnknownLanguageId when absent.
  int getCurrentLanguage() const;
  static int languageIdFor(const std::string& code);
  // The code at `id` in the language list; empty outside it and where the list holds a blank.
  static std::string languageCodeFor(int id);
  // The host's full-screen ad.
  void showFullScreenAd() override;
};

// The start-up hook's work: one log line under the tag "main", then the one GameApp, which
// lives until the process ends.
GameApp& createGameApp();
