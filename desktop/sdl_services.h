// The two SDL services the desktop host uses directly: a message box with the alert's
// buttons, and opening a web page in the user's browser.
#pragma once

#include <string>

namespace deskhost {

// Shows a modal box with up to three buttons (an empty text: no such button) and returns the
// host's button index: -1 return, -2 cancel, -3 closed another way.
int showAlertBox(const std::string& title, const std::string& message,
                 const std::string& cancelText, const std::string& returnText,
                 const std::string& otherText);
// false after one log line when the page could not be opened.
bool openWebPage(const std::string& url);

}  // namespace deskhost
