// The operation scenes by level. Each operation adds its scene factory to kBuiltIn.
#include "OperationScenes.h"

#include <array>

#include "phase1/Phase1.h"
#include "phase2/Phase2.h"
#include "phase3/Phase3.h"
#include "phase4/Phase4.h"

namespace {

const std::array<SceneFactory, kLastLevel> kBuiltIn = {
    Phase1::createScene,  // 1: the first heart operation
    Phase2::createScene,  // 2: the second heart operation
    Phase3::createScene,  // 3: the stomach operation
    Phase4::createScene,  // 4: the leg operation
};

std::array<SceneFactory, kLastLevel>& table() {
  static std::array<SceneFactory, kLastLevel> t = kBuiltIn;
  return t;
}

bool inRange(int level) {
  return level >= kFirstLevel && level <= kLastLevel;
}

}  // namespace

SceneFactory operationScene(int level) {
  return inRange(level) ? table()[static_cast<size_t>(level - kFirstLevel)] : SceneFactory{};
}

void setOperationScene(int level, SceneFactory factory) {
  if (inRange(level)) table()[static_cast<size_t>(level - kFirstLevel)] = std::move(factory);
}

void resetOperationScenes() {
  table() = kBuiltIn;
}
