// The one list of things a backend does (desktop window, headless runner, a phone or a browser).
// The game asks through these and never learns which backend runs; a backend without a service
// logs once.
#pragma once

#include <functional>
#include <string>

namespace engine {

// A dialog with up to three buttons; an empty text means no such button.
struct AlertRequest {
  std::string title, message, cancelText, returnText, otherText;
};

// The button a dialog was closed with, in the host's numbering.
inline constexpr int kAlertReturn = -1;
inline constexpr int kAlertCancel = -2;
inline constexpr int kAlertOther = -3;

// How far a part of the asset pack has come that a platform brings after the start (a web page
// fetches each operation's pictures and sounds while the menus show).
struct PackProgress {
  enum class State { Ready, Loading, Failed };
  State state = State::Ready;
  float fraction = 1;  // of the part's bytes, 0..1
};

class Platform {
 public:
  virtual ~Platform() = default;
  static Platform* current();
  static void setCurrent(Platform* p);

  virtual void showMessageBox(const std::string& title, const std::string& text) = 0;
  // Shows the dialog without waiting for it. `answered` is called later, on the engine's thread
  // and never from inside this call, with kAlertReturn, kAlertCancel or kAlertOther. A dialog
  // shown while another is open takes its place (the older one is never answered).
  virtual void showAlert(const AlertRequest& request, std::function<void(int)> answered) = 0;
  // Returns false when the page could not be opened.
  virtual bool openURL(const std::string& url) = 0;
  virtual void setWindowTitle(const std::string& title) = 0;
  // Asks for the named part of the pack, before the others while it is still to come and again
  // after it failed, and says how far it is. A platform that carries the whole pack says Ready.
  virtual PackProgress needPack(const std::string& part) {
    (void)part;
    return {};
  }
  // A human name for logs ("desktop", "headless").
  virtual const char* name() const = 0;
};

}  // namespace engine
