// The host's calls into the game: the asset pack's folder (and its folder of praise in the
// language told to the host), alert answers, the video-ad state, the share report and the view
// scale.
#include "host/HostCallbacks.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/platform.h"
#include "engine/io/file_utils.h"
#include "engine/io/store.h"
#include "engine/log.h"
#include "host/NativeAlert.h"
#include "shell/GameApp.h"
#include "shell/Globals.h"
#include "shell/StoreKeys.h"

using namespace engine;

namespace {

bool holdsFiles(const std::string& dir) {
  std::error_code ec;
  return std::filesystem::is_directory(dir, ec) && !std::filesystem::is_empty(dir, ec) && !ec;
}

void storeFlag(const char* key, bool value) {
  auto* store = UserDefault::getInstance();
  store->setBoolForKey(key, value);
  store->flush();
}

void adColonyReport(const char* text, bool available) {
  if (Platform* p = Platform::current()) p->showMessageBox(text, text);
  storeFlag(storekeys::kIsAdColonyAdAvailable, available);
}

// The pack's folder for the language the host was told (its praise clips), before the pack
// itself; the built-in pack's folder for it comes before the built-in pack. English, and any
// language without a folder, finds its clips at the top of the pack.
std::vector<std::string> packSearchPaths(const std::string& data) {
  std::vector<std::string> paths;
  const std::string code = GameApp::languageCodeFor(LanguageID);
  auto language = [&code](const std::string& root) {
    std::error_code ec;
    return !code.empty() && !root.empty() && std::filesystem::is_directory(root + "/" + code, ec);
  };
  if (language(data)) paths.push_back(data + "/" + code);
  paths.push_back(data);
  const std::string& builtIn = FileUtils::getInstance()->getDefaultResourceRoot();
  if (language(builtIn) && builtIn != data) paths.push_back(builtIn + "/" + code);
  if (paths.size() > 1) debugLog("getMountFilePath: praise in \"%s\"", code.c_str());
  return paths;
}

}  // namespace

namespace HostCallbacks {

void getMountFilePath(const std::string& folder) {
  std::string data = folder + "/DATA";
  FileUtils::getInstance()->setSearchPaths(packSearchPaths(data));
  debugLog("getMountFilePath  1: %s", data.c_str());
  // Behind the folders a file source may hold the pack (a phone's package): then no folder is
  // needed.
  if (!holdsFiles(data) && !FileUtils::getInstance()->hasFileSource())
    log("getMountFilePath: \"%s\" holds no asset pack", data.c_str());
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
  if (scale.empty() || end == begin || *end != '\0')
    log("ScaleMyView: \"%s\" is not a number; ignored", scale.c_str());
}

}  // namespace HostCallbacks
