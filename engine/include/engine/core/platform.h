// The one list of things a backend does (desktop window or headless runner). The game asks
// through these and never learns which backend runs; a backend without a service logs once.
#pragma once

#include <string>

namespace engine {

class Platform {
 public:
  virtual ~Platform() = default;
  static Platform* current();
  static void setCurrent(Platform* p);

  virtual void showMessageBox(const std::string& title, const std::string& text) = 0;
  // Returns false when the page could not be opened.
  virtual bool openURL(const std::string& url) = 0;
  virtual void setWindowTitle(const std::string& title) = 0;
  // A human name for logs ("desktop", "headless").
  virtual const char* name() const = 0;
};

}  // namespace engine
