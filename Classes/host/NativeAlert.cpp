// NativeAlert: the alert registry and the host's button indices.
#include "host/NativeAlert.h"

#include <map>
#include <optional>
#include <utility>

#include "host/HostLayer.h"
#include "shell/Globals.h"

namespace {

// Ties a host dialog to its later answer: showWithCallback files the tag and callback under the id
// the host returns, and alertDidDismiss finds that id, translates the host's button index and runs
// the callback once. The map is one function-local static shared by all the methods and has no
// lock, so they must be called on one thread.
std::map<std::string, std::pair<int, NativeAlert::Callback>>& registry() {
  static std::map<std::string, std::pair<int, NativeAlert::Callback>> r;
  return r;
}

struct ButtonRow {
  int index;
  NativeAlert::ButtonType button;
  std::optional<bool> isTap;  // what `is_tap` becomes; unset: unchanged
};
constexpr ButtonRow kButtons[] = {
    {NativeAlert::kReturnIndex, NativeAlert::ButtonType::Return, true},
    {NativeAlert::kCancelIndex, NativeAlert::ButtonType::Cancel, false},
};
// The fallback for indices other than -1 and -2; its own index 0 is never compared.
constexpr ButtonRow kOtherButton{0, NativeAlert::ButtonType::Other, std::nullopt};

const ButtonRow& rowFor(int index) {
  for (const auto& row : kButtons)
    if (row.index == index) return row;
  return kOtherButton;
}

}  // namespace

void NativeAlert::showWithCallback(const std::string& title, const std::string& message,
                                   const std::string& cancelText, const std::string& returnText,
                                   const std::string& otherText, int tag, Callback callback) {
  HostLayer* host = HostLayer::current();
  if (!host) return;
  auto id = host->callStatic(hostmethods::kShowNativeAlert,
                             {title, message, cancelText, returnText, otherText});
  // A dialog without a callback is not filed, so its answer is ignored later and leaves is_tap
  // alone; a repeated id replaces the earlier entry.
  if (id && callback) registry()[*id] = {tag, std::move(callback)};
}

void NativeAlert::show(const std::string& title, const std::string& message,
                       const std::string& cancelText) {
  showWithCallback(title, message, cancelText, "", "", 0, nullptr);
}

void NativeAlert::alertDidDismiss(const std::string& alertId, int buttonIndex) {
  auto it = registry().find(alertId);
  if (it == registry().end()) return;
  const ButtonRow& row = rowFor(buttonIndex);
  // Set before the callback runs, so the callback can read it: -1 gives true, -2 false.
  if (row.isTap) is_tap = *row.isTap;
  // Out of the registry before the call, so a callback that opens the next alert is safe.
  auto [tag, callback] = std::move(it->second);
  registry().erase(it);
  callback(tag, row.button);
}

bool NativeAlert::isRegistered(const std::string& alertId) {
  return registry().count(alertId) > 0;
}

size_t NativeAlert::registeredCount() {
  return registry().size();
}

void NativeAlert::reset() {
  registry().clear();
}
