// SDL's message box, mapped to the host's button numbering.
#include "desktop/alert_box.h"

#include <vector>

#include "engine/log.h"

namespace desktop {

int showAlertBox(const engine::AlertRequest& request, SDL_Window* parent) {
  // SDL reports a box closed without a button as -1, so the buttons carry their own ids.
  struct Row {
    const std::string& text;
    int index;
    Uint32 flags;
  };
  const Row rows[] = {
      {request.otherText, engine::kAlertOther, 0},
      {request.cancelText, engine::kAlertCancel, SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT},
      {request.returnText, engine::kAlertReturn, SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT},
  };
  std::vector<SDL_MessageBoxButtonData> buttons;
  for (int i = 0; i < 3; ++i)
    if (!rows[i].text.empty()) buttons.push_back({rows[i].flags, i, rows[i].text.c_str()});
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION;
  box.window = parent;
  box.title = request.title.c_str();
  box.message = request.message.c_str();
  box.numbuttons = static_cast<int>(buttons.size());
  box.buttons = buttons.data();
  int chosen = -1;
  if (SDL_ShowMessageBox(&box, &chosen) != 0) {
    engine::log("alert: the box could not be shown: %s", SDL_GetError());
    return engine::kAlertOther;
  }
  return chosen >= 0 && chosen < 3 ? rows[chosen].index : engine::kAlertOther;
}

}  // namespace desktop
