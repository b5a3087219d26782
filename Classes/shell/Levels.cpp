// The levels' facts as the table gives them, and the factories tests may stand in for.
#include "shell/Levels.h"

#include <array>

#include "phase1/Phase1.h"
#include "phase2/Phase2.h"
#include "phase3/Phase3.h"
#include "phase4/Phase4.h"

namespace {

struct LevelRow {
  SceneFactory scene;
  AdRequest ad;
  const char* card;
};

// Each table row expands to one initializer, and kLevelCount counts the same rows, so the array's
// size and its contents cannot drift apart.
const std::array<LevelRow, kLevelCount> kTable = {{
#define LEVEL(scene, ad, card, pictures, playthrough, seconds) \
  {&scene::createScene, AdRequest::ad, card},
#include "shell/LevelTable.h"
#undef LEVEL
}};

std::array<SceneFactory, kLevelCount> builtIn() {
  std::array<SceneFactory, kLevelCount> f;
  for (size_t i = 0; i < kTable.size(); ++i) f[i] = kTable[i].scene;
  return f;
}

// A writable copy of the table's factories, built on the first call. Replacements go here and
// kTable stays constant, which is what lets resetOperationScenes rebuild the originals.
std::array<SceneFactory, kLevelCount>& factories() {
  static std::array<SceneFactory, kLevelCount> f = builtIn();
  return f;
}

// The one range check the level functions rely on. Levels count from 1 and the array from 0: level
// 3 reads kTable[2], while 0 and 5 give null.
const LevelRow* row(int level) {
  if (level < kFirstLevel || level > kLastLevel) return nullptr;
  return &kTable[static_cast<size_t>(level - kFirstLevel)];
}

}  // namespace

AdRequest adRequest(int level) {
  const LevelRow* r = row(level);
  return r ? r->ad : AdRequest::None;
}

std::string cardPicture(int level) {
  const LevelRow* r = row(level);
  return r ? r->card : "";
}

// The row serves only as the range check; the factory comes from the replaceable copy.
SceneFactory operationScene(int level) {
  return row(level) ? factories()[static_cast<size_t>(level - kFirstLevel)] : SceneFactory{};
}

void setOperationScene(int level, SceneFactory factory) {
  if (row(level)) factories()[static_cast<size_t>(level - kFirstLevel)] = std::move(factory);
}

void resetOperationScenes() {
  factories() = builtIn();
}
