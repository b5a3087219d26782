// The host's calls into the game: the asset pack's folder, alert answers, the video-ad
// state, the share report and the view scale.
#include "HostCallbacks.h"

#include <cstdlib>
#include <filesystem>

#include "NativeAlert.h"
#include "StoreKeys.h"
#include "engine/core/platform.h"
#include "engine/io/file_utils.h"
#include "engine/io/store.h"
#include "engine/log.h"

using namespace engine;

namespace {

// Turns calls from the host into stored flags, search paths, messages and log lines. The flags go
// through one helper that writes them to the user defaults and flushes, so other code can learn of
// an event by reading its key. Alert answers are passed straight on to NativeAlert.
bool holdsFiles(const std::string& dir) {
  std::error_code ec;
  // The error_code overloads report failure without throwing. is_empty() returns false on an
  // error, which alone would read as "has files", hence the last test of ec.
  return std::filesystem::is_directory(dir, ec) && !std::filesystem::is_empty(dir, ec) && !ec;
}

void storeFlag(const char* key, bool value) {
  auto* store = UserDefault::getInstance();
  store->setBoolForKey(key, value);
  store->flush();
}

// The message needs a current platform; the flag is stored with or without one.
void adColonyReport(const char* text, bool available) {
  if (Platform* p = Platform::current()) p->showMessageBox(text, text);
  storeFlag(storekeys::kIsAdColonyAdAvailable, available);
}

}  // namespace

namespace HostCallbacks {

// The pack is looked for in the DATA folder below the given one: "/mnt/pack" gives
// "/mnt/pack/DATA". An empty or absent folder is only logged, so kIsObbLoaded tells that this call
// came, not that files were found.
void getMountFilePath(const std::string& folder) {
  std::string data = folder + "/DATA";
  FileUtils::getInstance()->setSearchPaths({data});
  debugLog("getMountFilePath  1: %s", data.c_str());
  if (!holdsFiles(data)) log("getMountFilePath: \"%s\" holds no asset pack", data.c_str());
  storeFlag(storekeys::kIsObbLoaded, true);
  debugLog("getMountFilePath : %s", data.c_str());
}

void alertDidDismiss(const std::string& alertId, int buttonIndex) {
  NativeAlert::alertDidDismiss(alertId, buttonIndex);
}

void isAdColonyAdAvailable() {
  adColonyReport("AdColony ad Available", true);
}

void AdColonyVideoShown() {
  adColonyReport("AdColony Video Compelte", false);
}

void saveShareCallback() {
  debugLog("Sharing Done");
}

void ScaleMyView(const std::string& scale) {
  const char* begin = scale.c_str();
  char* end = nullptr;
  std::strtod(begin, &end);
  // strtod leaves end at the first character it could not use: "1.5" ends at the terminator and
  // passes quietly, "1.5x" stops at the x and is logged, and "abc" never leaves begin.
  if (scale.empty() || end == begin || *end != '\0')
    log("ScaleMyView: \"%s\" is not a number; ignored", scale.c_str());
}

}  // namespace HostCallbacks
