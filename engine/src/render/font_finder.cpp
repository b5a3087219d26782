// Font look-up. fontconfig always answers with some font, so "not found" means: the answer is
// the default sans font although the name asked for is neither that font nor a generic name.
#include "render/font_finder.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/log.h"

namespace engine {
namespace {

// fontconfig's start-up, begun on a thread of its own or on the first look-up; closed at exit,
// so what it loaded is given back rather than left behind.
class Session {
 public:
  static Session& get() {
    static Session s;
    return s;
  }
  void startElsewhere() {
    std::lock_guard<std::mutex> lock(m_);
    if (started_) return;
    started_ = true;
    try {
      starting_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
      // No thread: the first look-up starts it.
    }
  }
  // Before a look-up: the start-up done, here or by the thread (waited for).
  void ready() {
    std::lock_guard<std::mutex> lock(m_);
    started_ = true;
    if (starting_.joinable()) starting_.join();
    if (!loaded_) loaded_ = FcInit() == FcTrue;
  }
  ~Session() {
    if (starting_.joinable()) starting_.join();
    FcFini();
  }

 private:
  std::mutex m_;
  std::thread starting_;
  bool started_ = false, loaded_ = false;
};

std::optional<FontFile> match(const std::string& family) {
  Session::get().ready();
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  if (!pat) return std::nullopt;
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res = FcResultNoMatch;
  FcPattern* found = FcFontMatch(nullptr, pat, &res);
  FcPatternDestroy(pat);
  if (!found) return std::nullopt;
  std::optional<FontFile> out;
  FcChar8* file = nullptr;
  FcChar8* fam = nullptr;
  int index = 0;
  if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
    out = FontFile{reinterpret_cast<const char*>(file), 0, "", nullptr};
    if (FcPatternGetInteger(found, FC_INDEX, 0, &index) == FcResultMatch) out->index = index;
    if (FcPatternGetString(found, FC_FAMILY, 0, &fam) == FcResultMatch)
      out->family = reinterpret_cast<const char*>(fam);
  }
  FcPatternDestroy(found);
  return out;
}

bool isGeneric(const std::string& family) {
  for (const char* g : {"sans-serif", "sans", "serif", "monospace", "system-ui"})
    if (strcasecmp(family.c_str(), g) == 0) return true;
  return false;
}

const std::optional<FontFile>& defaultSans() {
  static const std::optional<FontFile> f = match("sans-serif");
  return f;
}

}  // namespace

void prepareSystemFonts() {
  Session::get().startElsewhere();
}

std::optional<FontFile> findSystemFont(const std::string& family) {
  static std::map<std::string, std::optional<FontFile>> known;
  if (auto it = known.find(family); it != known.end()) return it->second;
  std::optional<FontFile> f = family.empty() ? std::nullopt : match(family);
  const auto& fallback = defaultSans();
  bool isDefault = f && fallback && f->path == fallback->path && f->index == fallback->index;
  if (!f ||
      (isDefault && !isGeneric(family) && strcasecmp(family.c_str(), f->family.c_str()) != 0)) {
    if (fallback)
      log("label: font \"%s\" not found; using %s", family.c_str(), fallback->family.c_str());
    else
      log("label: font \"%s\" not found and no default font either; text is not drawn",
          family.c_str());
    f = fallback;
  }
  known[family] = f;
  return f;
}

}  // namespace engine
