// SDL's message box and URL opener, mapped to the host's conventions.
#include "sdl_services.h"

#include <SDL.h>

#include <vector>

#include "engine/log.h"

namespace deskhost {
namespace {
// Shows the alert and opens web pages through SDL, logging SDL's error when either fails.
// showAlertBox gives SDL row numbers as button ids and translates the answer back to the host's
// negative indices. This keeps SDL's -1 for a closed box apart from the host's -1 for the return
// button.
constexpr int kReturnIndex = -1;
constexpr int kCancelIndex = -2;
constexpr int kOtherIndex = -3;
}  // namespace

int showAlertBox(const std::string& title, const std::string& message,
                 const std::string& cancelText, const std::string& returnText,
                 const std::string& otherText) {
  // SDL reports a box closed without a button as -1, so the buttons carry their own ids.
  struct Row {
    const std::string& text;
    int index;
    Uint32 flags;
  };
  const Row rows[] = {
      {otherText, kOtherIndex, 0},
      {cancelText, kCancelIndex, SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT},
      {returnText, kReturnIndex, SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT},
  };
  std::vector<SDL_MessageBoxButtonData> buttons;
  // The id is the row, not the place among the buttons shown: with only returnText filled, the
  // single button has id 2 and rows[2] gives -1.
  for (int i = 0; i < 3; ++i)
    if (!rows[i].text.empty()) buttons.push_back({rows[i].flags, i, rows[i].text.c_str()});
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION;
  box.title = title.c_str();
  box.message = message.c_str();
  box.numbuttons = static_cast<int>(buttons.size());
  box.buttons = buttons.data();
  int chosen = -1;
  if (SDL_ShowMessageBox(&box, &chosen) != 0) {
    engine::log("host: the alert box could not be shown: %s", SDL_GetError());
    // A box that never appeared answers like one closed without a button, so the caller still gets
    // an index.
    return kOtherIndex;
  }
  return chosen >= 0 && chosen < 3 ? rows[chosen].index : kOtherIndex;
}

bool openWebPage(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  engine::log("host: %s could not be opened: %s", url.c_str(), SDL_GetError());
  return false;
}

}  // namespace deskhost
