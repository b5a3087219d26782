// NativeAlert: a native dialog shown by the host, and the registry that routes its answer
// (reported later by the host through alertDidDismiss) to the caller's callback.
#pragma once

#include <functional>
#include <string>

class NativeAlert {
 public:
  enum class ButtonType { Cancel = -1, Other = 0, Return = 1 };
  using Callback = std::function<void(int tag, ButtonType button)>;

  // The host's button indices in alertDidDismiss.
  static constexpr int kReturnIndex = -1;
  static constexpr int kCancelIndex = -2;

  // An empty button text means no such button. Registers `callback` under the id the host
  // returns; nothing is registered when the host cannot show the dialog.
  static void showWithCallback(const std::string& title, const std::string& message,
                               const std::string& cancelText, const std::string& returnText,
                               const std::string& otherText, int tag, Callback callback);
  static void show(const std::string& title, const std::string& message,
                   const std::string& cancelText);

  // The host's report that a dialog closed: sets `is_tap` for the return and cancel buttons,
  // then calls the registered callback once. Unknown ids are ignored.
  static void alertDidDismiss(const std::string& alertId, int buttonIndex);

  static bool isRegistered(const std::string& alertId);
  static size_t registeredCount();
  // Forgets every registered alert (a fresh launch in the tests).
  static void reset();
};
