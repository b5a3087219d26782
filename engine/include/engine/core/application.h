// The application object the game derives from: launch, background, foreground, and the
// device services the platform supplies (language code, message box, web pages).
#pragma once

#include <string>
#include <vector>

#include "engine/render/draw_state.h"

namespace engine {

// What the game asks of the GL context. The platform reads it before it makes its view: the
// desktop asks SDL for these sizes, a phone's Java side reads them through the glue.
struct GLContextAttrs {
  int red = 8, green = 8, blue = 8, alpha = 0, depth = 0, stencil = 0;
};

// The draw states the game uses, in the order it first draws with them; the first `firstFrame`
// of them are its first frame's. A platform may have the driver prepare them ahead.
struct DrawStateList {
  std::vector<DrawState> states;
  size_t firstFrame = 0;
};

class Application {
 public:
  Application();
  virtual ~Application();
  static Application* getInstance();

  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() {}
  virtual void applicationWillEnterForeground() {}
  // Called before the platform makes its view; the game sets its attributes here.
  virtual void initGLContextAttrs() {}
  static void setGLContextAttrs(const GLContextAttrs& attrs);
  static GLContextAttrs getGLContextAttrs();
  // Likewise set in initGLContextAttrs; none by default.
  static void setDrawStates(DrawStateList list);
  static const DrawStateList& getDrawStates();

  // The device's two-letter language code ("en", "de", ...).
  std::string getCurrentLanguageCode() const { return languageCode_; }
  void setCurrentLanguageCode(std::string c) { languageCode_ = std::move(c); }

 private:
  std::string languageCode_ = "en";
};

}  // namespace engine
